#pragma once

#include <array>
#include <stdexcept>

#include "foundation/Helper.h"

/// `Helper`'s companion for cameras, rays and directions, with a few stricter searches.
namespace Ovlo::THelper {

using Helper::FindTargetFromChildNode;
using Helper::GetAllComponents;
using Helper::GetAllDirectChildren;
using Helper::GetScreenPointWorldPos;
using Helper::GetTypeName;
using Helper::IsContains;
using Helper::Objects;

// The object tree.

Ref<GameObject> FindChild(const Ref<GameObject>& node, std::string_view name);
Ref<GameObject> FindChildCanNull(const Ref<GameObject>& node, std::string_view name);
/// Every descendant of that name, parents first.
Objects FindChild(const Ref<Component>& component, std::string_view name);

template <class T, class Start>
Ref<T> FindChild(Start&& start, std::string_view name) {
    return Helper::FindChild<T>(start, name);
}

template <class T>
Ref<T> FindChildCanNull(const Ref<GameObject>& node, std::string_view name) {
    return Helper::FindChild<T>(node, name);
}

template <class T>
std::vector<Ref<T>> GetAllComponents(const Ref<Component>& component) {
    return Helper::GetAllComponents<T>(component ? &component->Owner() : nullptr);
}

/// Unlike `Helper`'s, these take "" for a name like any other.
Objects GetAllChildren(const Ref<GameObject>& object, std::string_view name);
void GetAllChildren(const Ref<GameObject>& object, std::string_view name, Objects& list);

// Cameras and the pointer.

Vec3 GetMouseWorldPos(const Camera& camera, const Plane& plane);
Vec3 GetMouseWorldPos(const Plane& plane);
/// Whether the pointer is on a widget.
bool IsPointerOverSceneObject();

/// Bottom left, top left, top right, bottom right.
std::array<Vec3, 4> GetOrthographicCameraCorners(const Camera& camera);
/// What a lens of that vertical angle, in degrees, would see at that distance from the camera:
/// top left, top right, bottom left, bottom right.
std::array<Vec3, 4> GetPerspectiveCameraCorners(float distance, const Camera& camera,
                                                float fieldOfView = 60);
bool IsInScreen(const Camera& camera, Vec3 pos);
/// Keeps `pos` at least `offset` inside the view. `dir` points at the edge that stopped it last.
Vec3 LimitPosInTheScreen(const Camera& camera, Vec3 pos, float offset, Vec2& dir);
Vec3 LimitPosInTheScreen(const Camera& camera, Vec3 pos, float offset);

// Chance. The directions have length 1.

Vec2 RandomVector2();
Vec3 RandomVector3();
Vec3 RandomVector3XY();
Vec3 RandomVector3XZ();
/// A point of the square from -1 to 1, times a factor from `min` to `max`.
Vec3 RandomVector3XY(float min, float max);
float Prob();

// Texts.

/// As a stopwatch shows it, "2:05:50": minutes, seconds and hundredths.
std::string ConvertTime(float second);

template <class T>
std::string Serialize(const T& value) {
    return Helper::InstanceToString(value);
}

/// Throws where `Helper::StringToInstance` gives nothing.
template <class T>
T Desrialize(std::string_view text) {
    const std::optional<T> value = Helper::StringToInstance<T>(text);
    return value ? *value
                 : throw std::runtime_error("cannot deserialize: not a " + GetTypeName(typeid(T)));
}

// Rays and ranges. Hits come nearest first.

Objects RaycastAll(Vec3 pos, Vec3 dir, float maxDistance);
/// The objects that a sphere at `pos` touches.
Objects SphereCast(Vec3 pos, Vec3 dir, float radius);
/// Zero when nothing is hit.
Vec3 GetRayHitPoint(Vec3 shootPos, Vec3 dir, float maxDis);

template <class T>
std::vector<Ref<T>> RaycastAll(Vec3 pos, Vec3 dir, float maxDistance) {
    return Helper::GetComponentOfEach<T>(RaycastAll(pos, dir, maxDistance));
}

template <class T>
Ref<T> RaycastFirst(Vec3 pos, Vec3 dir, float maxDistance) {
    const std::vector<Ref<T>> all = RaycastAll<T>(pos, dir, maxDistance);
    return all.empty() ? Ref<T>() : all.front();
}

template <class T>
std::vector<Ref<T>> SphereCast(Vec3 pos, Vec3 dir, float radius) {
    return Helper::GetComponentOfEach<T>(SphereCast(pos, dir, radius));
}

template <class T>
Ref<T> SphereCastFirst(Vec3 pos, Vec3 dir, float radius) {
    const std::vector<Ref<T>> all = SphereCast<T>(pos, dir, radius);
    return all.empty() ? Ref<T>() : all.front();
}

/// The edge is in range, but is not less far.
bool IsInRange(Vec3 rangeCenter, float rangeRadius, Vec3 target);
bool IsDistanceLess(Vec3 a, Vec3 b, float dis);

}  // namespace Ovlo::THelper
