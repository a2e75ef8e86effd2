/*
 * Keeps the table of component classes, found by name or by C++ type. `byId` points into `byName`,
 * which works because a `std::map` never moves its entries.
 */
#include "engine/scene/ComponentType.h"

#include <algorithm>
#include <map>
#include <typeindex>
#include <unordered_map>

namespace Ovlo {

namespace {

struct Registry {
    // The keys are views, so the names must outlive the table.
    std::map<std::string_view, ComponentType> byName;
    std::unordered_map<std::type_index, const ComponentType*> byId;
};

Registry& TheRegistry() {
    // Made at first use, because registrations in other source files run during static
    // initialisation, in no fixed order between files.
    static Registry registry;
    return registry;
}

}  // namespace

ComponentType::Method ComponentType::FindMethod(std::string_view methodName) const {
    // From the back, so that a class's own method hides its base's.
    const auto found = std::find_if(methods.rbegin(), methods.rend(),
                                    [&](const auto& method) { return method.first == methodName; });
    return found == methods.rend() ? nullptr : found->second;
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = TheRegistry().byName.find(name);
    return found == TheRegistry().byName.end() ? nullptr : &found->second;
}

const ComponentType* ComponentType::Find(const std::type_info& id) {
    const auto found = TheRegistry().byId.find(id);
    return found == TheRegistry().byId.end() ? nullptr : found->second;
}

void ComponentType::Add(ComponentType type) {
    // Registering a name again overwrites the entry in place, so pointers to it stay valid.
    ComponentType& added = TheRegistry().byName[type.name];
    added = std::move(type);
    TheRegistry().byId[*added.id] = &added;
}

}  // namespace Ovlo
