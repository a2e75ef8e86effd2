/*
 * Works out a template by layers: parameters are filled in first, then each `use` is replaced by a
 * copy of what it names, with the user's own entries merged over it. Sources are parsed once and
 * kept as written, and the work is done on copies. Slot marks stay in the tree until the last
 * merge, because each layer looks for them to place its children.
 */
#include "pack/Documents.h"

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/text/Strings.h"

namespace Ovlo::Pack {

namespace {

// Nested uses count from 0, so 17 in a row pass and the next one is taken for a circle.
constexpr int DEEPEST_USE = 16;

std::string Interpolate(std::string text, const Node& params) {
    for (const Node& param : params.items) {
        if (text.find("${") != text.npos) {
            text = ReplaceAll(text, "${" + param.key + "}", param.scalar.ToText());
        }
    }
    return text;
}

// Text that is nothing but `$name` stands for the parameter itself, so a number stays a number and
// a map can be passed; `${name}` within a text is filled in as text.
const Node* WholeParameter(const std::string& text, const Node& params) {
    return text.starts_with('$') ? params.Find(text.substr(1)) : nullptr;
}

void Substitute(Node& node, const Node& params) {
    // The key is worked out before the value, because copying a parameter over the node replaces
    // its key too.
    const Node* keyParameter = WholeParameter(node.key, params);
    const std::string key =
        keyParameter ? keyParameter->scalar.ToText() : Interpolate(node.key, params);
    if (const Node* param = WholeParameter(node.Text(), params)) {
        node = *param;
    } else if (node.scalar.IsString()) {
        node.scalar = Interpolate(node.Text(), params);
    } else {
        for (Node& item : node.items) {
            Substitute(item, params);
        }
    }
    node.key = key;
}

/// Fills in the parameters that `used` declares, taking those that the user sets from the user.
void ApplyParameters(Node& used, Node& user) {
    Node params = used.Take("params");
    for (Node& param : params.items) {
        if (user.Find(param.key)) {
            // Taken and not just read, or Merge would later add the argument as an ordinary entry.
            param = user.Take(param.key);
        }
    }
    if (!params.items.empty()) {
        Substitute(used, params);
    }
}

template <class Predicate>
Node* FindDescendant(Node& object, Predicate matches) {
    std::vector<Node*> queue{&object};
    // Goes level by level, so the match nearest to the top wins; the object itself, at 0, does not
    // count. The queue grows on the way, which an index survives and an iterator would not.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (i > 0 && matches(*queue[i])) {
            return queue[i];
        }
        if (Node* children = queue[i]->Find("children")) {
            for (Node& child : children->items) {
                queue.push_back(&child);
            }
        }
    }
    return nullptr;
}

bool IsSlot(const Node& object) {
    return object.Find("slot") && object.Find("slot")->scalar.AsBool();
}

void AppendTo(Node& holder, Node list) {
    if (Node* own = holder.Find(list.key); own && !own->IsNull()) {
        own->items.insert(own->items.end(), list.items.begin(), list.items.end());
    } else {
        holder.Put(std::move(list));
    }
}

void RemoveSlotMarks(Node& object) {
    object.Take("slot");
    if (Node* children = object.Find("children")) {
        for (Node& child : children->items) {
            RemoveSlotMarks(child);
        }
    }
}

}  // namespace

bool Documents::Exists(const std::string& name) const {
    return sources.contains(name) || Files::Exists(folder + "/" + name + ".yaml");
}

const Node& Documents::Source(const std::string& name) {
    if (!sources.contains(name)) {
        const std::string file = name + ".yaml";
        // A file that cannot be read counts as empty text.
        sources[name] = Node::Parse(Files::Read(folder + "/" + file).value_or(""), file);
    }
    return sources[name];
}

Node Documents::Load(const std::string& name) {
    return Resolve(Source(name));
}

Node Documents::Resolve(Node written) {
    Node nobody;
    ApplyParameters(written, nobody);
    Expand(written, 0);
    RemoveSlotMarks(written);
    return written;
}

void Documents::Expand(Node& node, int depth) {
    const Node use = node.Take("use");
    Node used;
    if (!use.IsNull()) {
        if (depth > DEEPEST_USE) {
            throw Error(use.origin, use.Text() + " uses itself");
        }
        used = Used(use);
        ApplyParameters(used, node);
        Expand(used, depth + 1);
    }
    for (Node& item : node.items) {
        Expand(item, depth);
    }
    if (use.IsNull()) {
        return;
    }
    // The result takes the place of `node`, so it keeps that name and line instead of those of the
    // template.
    used.key = node.key;
    used.origin = node.origin;
    Merge(used, std::move(node));
    node = std::move(used);
}

Node Documents::Used(const Node& use) {
    const std::vector<std::string> parts = Split(use.Text(), '#');
    // Looks beside the file in which the `use` was written, then in each folder above: from
    // ui/shop/Main.yaml it tries ui/shop, ui and the root. A file that lacks the wanted entry does
    // not end the search.
    std::filesystem::path beside = use.origin.file;
    while (!beside.empty()) {
        beside = beside.parent_path();
        if (!Exists(beside / parts[0])) {
            continue;
        }
        const Node& file = Source(beside / parts[0]);
        if (const Node* entry = parts.size() > 1 ? file.Find(parts[1]) : &file) {
            return *entry;
        }
    }
    throw Error(use.origin, "there is no " + use.Text() + " to use");
}

void Documents::Merge(Node& base, Node over) {
    // Patches wait until the end, so that they can also reach children that this merge brings in.
    const Node patches = over.Take("patch");
    for (Node& entry : over.items) {
        Node* own = base.Find(entry.key);
        if (entry.key == "children") {
            Node* slot = FindDescendant(base, IsSlot);
            // A slot among the new children takes over from the one that they fill.
            Node added;
            added.Put(entry);
            if (slot && FindDescendant(added, IsSlot)) {
                slot->Take("slot");
            }
            AppendTo(slot ? *slot : base, std::move(entry));
        } else if (entry.key == "components") {
            AppendTo(base, std::move(entry));
        } else if (own && own->IsMap() && entry.IsMap()) {
            Merge(*own, std::move(entry));
        } else {
            // A null replaces the value as well, and ToValue then leaves the entry out, so a user
            // can remove an entry this way.
            base.Put(std::move(entry));
        }
    }
    for (const Node& patch : patches.items) {
        Node* target = FindDescendant(base, [&](const Node& object) {
            return object.Find("name") && object.Find("name")->Text() == patch.key;
        });
        if (!target) {
            throw Error(patch.origin, "there is no " + patch.key + " to patch");
        }
        Merge(*target, patch);
    }
}

}  // namespace Ovlo::Pack
