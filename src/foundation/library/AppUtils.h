#pragma once

#include <stdexcept>

#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"
#include "foundation/Helper.h"

/// General helpers: forgiving numbers, draws that seed themselves, and objects made by name.
namespace Ovlo::AppUtils {

inline constexpr int DIRECTION_BIT_LEFT = 1;
inline constexpr int DIRECTION_BIT_UP = 2;
inline constexpr int DIRECTION_BIT_RIGHT = 4;
inline constexpr int DIRECTION_BIT_DOWN = 8;

/// One text that anybody may build in, to spare allocations.
std::string& CommonStringBuilder();
void ClearCommonStringBuilder();

int StringToInt(std::string_view text, int errValue);
/// Also reads "1,234.5" and "1e3".
float StringToFloat(std::string_view text, float errValue);

template <class Number>
Number CheckValueLimit(Number value, Number min, Number max) {
    return value < min ? min : (value > max ? max : value);
}

/// The ends may come in either order; a whole number stays below the larger. The first draw of a
/// run seeds the game's generator from the device's clock.
int GetRandom(int min, int max);
float GetRandom(float min, float max);

/// The positions at which `GetRandomElements` takes from a list that shrinks with each.
std::vector<int> DrawSpreadPositions(int count, int num);

/// Takes `num` elements out of the list, spread evenly over it from a random start. Asked for all
/// of them or more, it gives a copy and leaves the list whole.
template <class T>
std::vector<T> GetRandomElements(std::vector<T>& list, int num) {
    if (list.empty() || num >= std::ssize(list)) {
        return list;
    }
    std::vector<T> picked;
    for (const int position : DrawSpreadPositions(int(list.size()), num)) {
        picked.push_back(std::move(list.at(position)));
        list.erase(list.begin() + position);
    }
    return picked;
}

template <class T>
void PickupRandomElements(std::vector<T>& list, int num) {
    list = GetRandomElements(list, num);
}

using Helper::StringToType;

/// A new component of that class, on no object; null when it is not a `T`. Throws for a name that
/// no class has.
template <class T>
std::shared_ptr<T> StringToInstance(std::string_view typeName) {
    const ComponentType* type = StringToType(typeName);
    if (!type) {
        throw std::invalid_argument("no such type: " + std::string(typeName));
    }
    return std::dynamic_pointer_cast<T>(type->create());
}

template <std::derived_from<Component> T>
std::shared_ptr<T> StringToComponent(std::string_view typeName) {
    return StringToInstance<T>(typeName);
}

template <class T, class P1>
std::shared_ptr<T> Construct(P1 p1) {
    return std::make_shared<T>(std::move(p1));
}

template <class T>
Ref<T> FindObjectOfInterface() {
    return World::Get().FindFirst<T>();
}

/// Hands an event on to every handler above the node, the nearest first.
template <class T, class Action>
void DoParentEventSystemHandler(const GameObject& node, Action action) {
    for (Ref<GameObject> above = node.Parent(); above; above = above ? above->Parent() : nullptr) {
        for (const Ref<T>& handler : above->GetComponents<T>()) {
            action(*handler);
        }
    }
}

}  // namespace Ovlo::AppUtils
