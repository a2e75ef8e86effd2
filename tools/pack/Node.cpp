/*
 * Turns YAML text into a tree that can be edited, and that tree into plain data. Maps are lists
 * searched by key, which keeps the order of the source and relies on each key being there once:
 * parsing refuses repeats and Put replaces. Pointers from Find last only until the next Take or
 * Put on the same node.
 */
#include "pack/Node.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <utility>

#include "engine/text/Strings.h"

namespace Ovlo::Pack {

namespace {

Value ReadScalar(const YAML::Node& yaml) {
    const std::string& text = yaml.Scalar();
    // yaml-cpp tags quoted text with "!", and such text stays text: "12" is not the number 12.
    const bool isQuoted = yaml.Tag() == "!";
    if (isQuoted) {
        return text;
    }
    if (text == "true" || text == "false") {
        return text == "true";
    }
    // Tried before the real numbers, or 12 would become a real number as well.
    if (const auto integer = ParseInteger(text)) {
        return *integer;
    }
    const auto real = ParseReal(text);
    return real ? Value(*real) : Value(text);
}

Node Convert(const YAML::Node& yaml, const std::string& file) {
    Node node;
    // yaml-cpp counts lines from 0. A YAML null matches none of the kinds below and stays a null
    // node.
    node.origin = {file, yaml.Mark().line + 1};
    if (yaml.IsScalar()) {
        node.scalar = ReadScalar(yaml);
    } else if (yaml.IsSequence()) {
        node.kind = Node::Kind::List;
        for (const auto& item : yaml) {
            node.items.push_back(Convert(item, file));
        }
    } else if (yaml.IsMap()) {
        node.kind = Node::Kind::Map;
        for (const auto& entry : yaml) {
            Node item = Convert(entry.second, file);
            item.key = entry.first.Scalar();
            if (node.Find(item.key)) {
                throw Error(item.origin, item.key + " is given twice");
            }
            node.items.push_back(std::move(item));
        }
    }
    return node;
}

}  // namespace

Node Node::Parse(const std::string& yaml, const std::string& file) {
    try {
        return Convert(YAML::Load(yaml), file);
    } catch (const YAML::Exception& error) {
        throw Error({file, error.mark.line + 1}, error.msg);
    }
}

const Node* Node::Find(std::string_view name) const {
    const auto found = std::ranges::find(items, name, &Node::key);
    return found == items.end() ? nullptr : &*found;
}

Node* Node::Find(std::string_view name) {
    return const_cast<Node*>(std::as_const(*this).Find(name));
}

Node Node::Take(std::string_view name) {
    const auto found = std::ranges::find(items, name, &Node::key);
    if (found == items.end()) {
        return {};
    }
    Node taken = std::move(*found);
    items.erase(found);
    return taken;
}

void Node::Put(Node entry) {
    kind = Kind::Map;
    if (Node* found = Find(entry.key)) {
        *found = std::move(entry);
    } else {
        items.push_back(std::move(entry));
    }
}

Value Node::ToValue() const {
    if (kind == Kind::Scalar) {
        return scalar;
    }
    Value value = IsMap() ? Value(Value::Map{}) : Value(Value::Array{});
    for (const Node& item : items) {
        if (!IsMap()) {
            // A null in a list is kept, so that the items after it hold their places.
            value.Append(item.ToValue());
        } else if (!item.IsNull()) {
            value.Entries().emplace_back(item.key, item.ToValue());
        }
    }
    return value;
}

}  // namespace Ovlo::Pack
