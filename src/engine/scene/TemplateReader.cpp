/*
 * Turns a written node tree into objects in three passes: first the objects with their placement
 * and bare components, then the components' fields, then their creation hooks. `pending` carries
 * the components from the first pass to the other two, in the order they were added. `object` is
 * the object at hand: look-ups start from it and fault messages name it, so it has to be set
 * before anything is read.
 */
#include "engine/scene/TemplateReader.h"

#include <algorithm>
#include <cctype>

#include "engine/bundles/Package.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/text/Strings.h"

namespace Ovlo {

namespace {

struct AnchorPreset {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

// Corners as fractions of the parent, with y up. Where min and max differ, that axis stretches:
// "fill-top" spans x from 0 to 1 and stays on the line y = 1.
constexpr AnchorPreset ANCHORS[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},       {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},          {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"fill", {0, 0}, {1, 1}},
    {"fill-top", {0, 1}, {1, 1}},           {"fill-bottom", {0, 0}, {1, 0}},
    {"fill-left", {0, 0}, {0, 1}},          {"fill-right", {1, 0}, {1, 1}},
    {"fill-x", {0, 0.5f}, {1, 0.5f}},       {"fill-y", {0.5f, 0}, {0.5f, 1}},
};

constexpr std::string_view OBJECT_KEYS[] = {"name",   "at",     "size",     "anchor",
                                            "pivot",  "margin", "scale",    "rotation",
                                            "active", "layer",  "children", "components"};

// The cast matters: `std::isupper` is undefined for a negative `char`, which a non-ASCII first
// byte may be.
bool IsComponentKey(const std::string& key) {
    return !key.empty() && std::isupper(static_cast<unsigned char>(key[0]));
}

}  // namespace

void TemplateReader::Build(const Template& source, GameObject& root) {
    TemplateReader reader(source);
    reader.BuildObject(*source.node, root);
    // Fields are read once the whole tree stands, since they may refer to any of it.
    for (const auto& [component, fields] : reader.pending) {
        reader.object = &component->Owner();
        component->Type()->read(*component, *fields, reader);
    }
    // Hooks wait until the last field is read, so a hook can rely on the other components of the
    // copy being filled in.
    for (const auto& [component, fields] : reader.pending) {
        component->Create();
    }
}

void TemplateReader::BuildObject(const Value& node, GameObject& target) {
    object = &target;
    // The aliasing pointer points at this node but shares ownership of the whole written tree, so
    // this part can be built again later without copying its data.
    target.source = std::make_shared<Template>(
        source.package, std::shared_ptr<const Value>(source.node, &node), source.file);
    Place(node, target);
    for (const auto& [key, entry] : node.Entries()) {
        if (key == "components") {
            for (const Value& name : entry.Items()) {
                // A listed component that also has a key of its own is left to that key, or it
                // would be added twice.
                if (!node.Find(name.AsString())) {
                    AddComponent(name.AsString(), node[name.AsString()], target);
                }
            }
        } else if (IsComponentKey(key)) {
            AddComponent(key, entry, target);
        } else if (std::ranges::find(OBJECT_KEYS, key) == std::end(OBJECT_KEYS)) {
            UnknownField(key);
        }
    }
    // Children come last: each call moves `object` on to the child, and the faults above must name
    // this one.
    for (const Value& child : node["children"].Items()) {
        BuildObject(child, *GameObject::Create(FromValue<std::string>(child["name"]), target));
    }
}

void TemplateReader::Place(const Value& node, GameObject& target) {
    const auto read = [&]<class T>(std::string_view key, T fallback) {
        if (const Value* found = node.Find(key)) {
            ReadValue(*found, fallback, *this);
        }
        return fallback;
    };
    const std::string anchor = read("anchor", std::string("center"));
    const auto preset = std::ranges::find(ANCHORS, anchor, &AnchorPreset::name);
    if (preset == std::end(ANCHORS)) {
        return Mismatch(anchor, "an anchor");
    }
    target.anchorMin = preset->min;
    target.anchorMax = preset->max;
    // By default the pivot sits midway between the anchors: {0, 1} for "top-left", {0.5, 1} for
    // "fill-top".
    target.pivot = read("pivot", (preset->min + preset->max) / 2.f);
    const Vec3 at = read("at", Vec3(0));
    target.anchoredPosition = {at.x, at.y};
    target.depth = at.z;
    target.sizeDelta = read("size", Vec2(0));

    const Insets margin = read("margin", Insets());
    const Rect offsets{{margin.left, margin.bottom}, {-margin.right, -margin.top}};
    // On a stretched axis the margins replace "at" and "size". Left 10 and right 20 give offsets
    // of 10 and -20, so a size of -30 and, with a pivot of 0.5, a position of 10 - 15 = -5. The
    // pivot must be set by now.
    for (const int axis : {0, 1}) {
        if (preset->min[axis] != preset->max[axis]) {
            target.sizeDelta[axis] = offsets.Size()[axis];
            target.anchoredPosition[axis] = (offsets.min + offsets.Size() * target.pivot)[axis];
        }
    }
    target.scale = read("scale", Vec2(1));
    target.rotation = read("rotation", 0.f);
    target.layer = read("layer", target.layer);
    target.SetActive(read("active", true));
}

void TemplateReader::AddComponent(const std::string& typeName, const Value& fields,
                                  GameObject& target) {
    const ComponentType* type = ComponentType::Find(typeName);
    if (!type) {
        return Fail("unknown component " + typeName);
    }
    const std::shared_ptr<Component> component = type->create();
    target.Attach(component);
    pending.push_back({component.get(), &fields});
}

Ref<GameObject> TemplateReader::FindObject(const Value& name,
                                           const std::function<bool(GameObject&)>& accept) {
    const std::string wanted = name.ToText();
    if (wanted == "none") {
        return {};
    }
    if (wanted == "." && accept(*object)) {
        return object;
    }
    // The climb does not stop at the template's root, so a copy placed under a parent can also
    // refer to objects around it. In Menu/Row/Button, a name is sought below Button, then Row,
    // then Menu.
    for (GameObject* scope = object; scope; scope = scope->parent) {
        if (const Ref<GameObject> found = scope->FindDescendant(wanted, accept)) {
            return found;
        }
    }
    Fail("there is no fitting object " + wanted);
    return {};
}

Sprite TemplateReader::FindSprite(const Value& name) {
    if (name.AsString() == "none") {
        return {};
    }
    Sprite sprite = source.package ? source.package->FindPicture(name.AsString()) : nullptr;
    if (!sprite) {
        Mismatch(name, "a picture");
    }
    return sprite;
}

std::vector<Binding> TemplateReader::Bind(const Value& calls) {
    std::vector<Binding> bindings;
    for (const Value& call : calls.IsArray() ? calls.Items() : Value::Array{calls}) {
        if (Binding binding = BindOne(call.ToText())) {
            bindings.push_back(std::move(binding));
        }
    }
    return bindings;
}

Binding TemplateReader::BindOne(const std::string& call) {
    // "SetPage(3)" has its bracket at 7 and a size of 10, so the argument is the 10 - 7 - 2 = 1
    // character from 8, read as the number 3. Text that is not JSON stays text. Without a closing
    // bracket at the end, the whole call is the name.
    const std::size_t open = call.ends_with(')') ? call.find('(') : call.npos;
    const std::string name = call.substr(0, open);
    Value written;
    if (open != call.npos) {
        const std::string text = call.substr(open + 1, call.size() - open - 2);
        written = Value::FromJson(text).value_or(text);
    }
    for (GameObject* scope = object; scope; scope = scope->parent) {
        for (const auto& component : scope->components) {
            const ComponentType* type = component->Type();
            if (const ComponentType::Method method = type ? type->FindMethod(name) : nullptr) {
                // A written argument wins over the event's own, which is passed on when none was
                // written.
                return [=, target = Ref<Component>(component)](const Value& argument) {
                    if (target) {
                        method(*target, written.IsNull() ? argument : written);
                    }
                };
            }
        }
    }
    Fail("no component here or above has the method " + name);
    return {};
}

void TemplateReader::Fail(std::string_view problem) {
    Log::Fault(Format("{0}: {1}: {2}", source.file, object->Path(), problem));
}

void TemplateReader::Mismatch(const Value& data, std::string_view expected) {
    Fail(Format("{0} is not {1}", data.ToJson(), expected));
}

void TemplateReader::UnknownField(std::string_view name) {
    Fail(Format("unknown field {0}", name));
}

void ReadValue(const Value& data, Sprite& field, TemplateReader& reader) {
    field = reader.FindSprite(data);
}

}  // namespace Ovlo
