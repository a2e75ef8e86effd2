#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/data/Record.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Ovlo {

/// A described method of a component, bound by a template. It does nothing once that is destroyed.
using Binding = std::function<void(const Value& argument)>;

/// Builds the objects of a template and fills their components' fields. Whatever does not fit is a
/// fault that names the file and the object.
class TemplateReader final : public ValueReader {
public:
    /// Makes `root` the template's root, and runs the creation hooks.
    static void Build(const Template& source, GameObject& root);

    /// The object whose component is being read.
    GameObject& Object() const { return *object; }

    /// The nearest acceptable object of that name: below this one, then below its ancestors.
    Ref<GameObject> FindObject(const Value& name, const std::function<bool(GameObject&)>& accept);
    Sprite FindSprite(const Value& name);
    /// Reads "Method", "Method(argument)" or a list of them.
    std::vector<Binding> Bind(const Value& calls);

    void Fail(std::string_view problem);
    void Mismatch(const Value& data, std::string_view expected) override;
    void UnknownField(std::string_view name) override;

private:
    struct Pending {
        Component* component;
        const Value* fields;
    };

    explicit TemplateReader(const Template& source) : source(source) {}

    void BuildObject(const Value& node, GameObject& target);
    void Place(const Value& node, GameObject& target);
    void AddComponent(const std::string& typeName, const Value& fields, GameObject& target);
    Binding BindOne(const std::string& call);

    const Template& source;
    GameObject* object = nullptr;
    std::vector<Pending> pending;
};

namespace Detail {

template <class T>
Ref<T> PartOf(GameObject& object) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return object;
    } else {
        return object.GetComponent<T>();
    }
}

template <class T>
bool Has(GameObject& object) {
    return bool(PartOf<T>(object));
}

}  // namespace Detail

template <class T>
void ReadValue(const Value& data, Ref<T>& field, TemplateReader& reader) {
    if (const Ref<GameObject> found = reader.FindObject(data, &Detail::Has<T>)) {
        field = Detail::PartOf<T>(*found);
    }
}

template <class T>
void ReadAbsent(std::string_view name, OptionalRef<T>& field, TemplateReader& reader) {
    if (const Ref<GameObject> found = reader.Object().FindDescendant(name, &Detail::Has<T>)) {
        field = Detail::PartOf<T>(*found);
    }
}

template <class T>
void ReadAbsent(std::string_view name, Ref<T>& field, TemplateReader& reader) {
    OptionalRef<T> found;
    ReadAbsent(name, found, reader);
    field = found;
    if (!field) {
        reader.Fail("nothing fills the reference " + std::string(name));
    }
}

void ReadValue(const Value& data, Sprite& field, TemplateReader& reader);

template <class... Arguments>
void ReadValue(const Value& data, Event<Arguments...>& field, TemplateReader& reader) {
    for (const Binding& binding : reader.Bind(data)) {
        field.AddListener([binding](Arguments... arguments) { binding(Value(arguments...)); });
    }
}

}  // namespace Ovlo
