/*
 * Answers questions about the object tree, the camera's view, random directions and physics
 * queries. The functions keep no state of their own: pointer, chance and physics are asked anew at
 * each call. Casts that return objects go through ObjectsOf, and the header's typed templates
 * build on those lists.
 */
#include "foundation/library/THelper.h"

#include <cmath>
#include <numbers>

#include "engine/graphics/Camera.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/text/Strings.h"
#include "engine/widgets/Canvas.h"
#include "foundation/DateTime.h"

namespace Ovlo::THelper {

namespace {

constexpr float RADIANS_PER_DEGREE = std::numbers::pi_v<float> / 180;

// Keeps the order and number of the hits, so an object hit through two colliders appears twice.
Objects ObjectsOf(const std::vector<RaycastHit>& hits) {
    Objects objects;
    for (const RaycastHit& hit : hits) {
        objects.emplace_back(hit.collider->Owner());
    }
    return objects;
}

}  // namespace

Ref<GameObject> FindChild(const Ref<GameObject>& node, std::string_view name) {
    return FindTargetFromChildNode(node, name);
}

Ref<GameObject> FindChildCanNull(const Ref<GameObject>& node, std::string_view name) {
    return FindTargetFromChildNode(node, name);
}

// Starts at the children, so the component's own object is never listed. A null component gives an
// empty list.
Objects FindChild(const Ref<Component>& component, std::string_view name) {
    Objects list;
    for (const Ref<GameObject>& child : component ? component->Owner().Children() : Objects()) {
        GetAllChildren(child, name, list);
    }
    return list;
}

Objects GetAllChildren(const Ref<GameObject>& object, std::string_view name) {
    Objects list;
    GetAllChildren(object, name, list);
    return list;
}

// Appends without clearing, which lets FindChild gather several subtrees into one list.
void GetAllChildren(const Ref<GameObject>& object, std::string_view name, Objects& list) {
    for (const Ref<GameObject>& each : Helper::GetAllChildren(object)) {
        if (each->name == name) {
            list.push_back(each);
        }
    }
}

Vec3 GetMouseWorldPos(const Camera& camera, const Plane& plane) {
    const Ray ray = ScreenPointToRay(camera, Input::PointerPosition());
    return ray.At(plane.DistanceAlong(ray));
}

Vec3 GetMouseWorldPos(const Plane& plane) {
    return GetScreenPointWorldPos(plane, Input::PointerPosition());
}

bool IsPointerOverSceneObject() {
    const Ref<GameObject> hit = EventSystem::Raycast(Input::PointerPosition());
    return hit && hit->GetComponentInParent<Canvas>();
}

std::array<Vec3, 4> GetOrthographicCameraCorners(const Camera& camera) {
    const auto [min, max] = camera.View();
    const float z = WorldPosition3D(camera.Owner()).z;
    return {Vec3(min, z), Vec3(min.x, max.y, z), Vec3(max, z), Vec3(max.x, min.y, z)};
}

// Half the height is tan(fieldOfView / 2) * distance, and the view gives only the proportions: 60
// degrees at distance 10 make 5.77, and a 750 by 1334 view then makes half the width 3.25.
// Normalizing takes the owner's scale out of the axes. The middle lies along the world's z,
// however the camera is turned.
std::array<Vec3, 4> GetPerspectiveCameraCorners(float distance, const Camera& camera,
                                                float fieldOfView) {
    const Vec2 view = camera.View().Size();
    const float halfHeight = std::tan(fieldOfView / 2 * RADIANS_PER_DEGREE) * distance;
    const Affine axes = camera.Owner().LocalToWorld();
    const Vec3 right = Normalized({axes.x, 0}) * halfHeight * view.x / view.y;
    const Vec3 up = Normalized({axes.y, 0}) * halfHeight;
    const Vec3 middle = WorldPosition3D(camera.Owner()) + Vec3(0, 0, distance);
    return {middle - right + up, middle + right + up, middle - right - up, middle + right - up};
}

bool IsInScreen(const Camera& camera, Vec3 pos) {
    return camera.View().Contains(pos);
}

// Clamps x and y and keeps z. In a view from -5 to 5 with offset 1, x = 7 becomes 4 and `dir` (1,
// 0).
Vec3 LimitPosInTheScreen(const Camera& camera, Vec3 pos, float offset, Vec2& dir) {
    const Rect view = camera.View();
    dir = {0, 0};
    for (const int axis : {0, 1}) {
        const float wanted = pos[axis];
        // The upper edge is applied last, so it wins where the view is narrower than twice the
        // offset.
        pos[axis] = std::min(std::max(wanted, view.min[axis] + offset), view.max[axis] - offset);
        if (pos[axis] != wanted) {
            // When both axes are clamped, y comes second and replaces x.
            dir = {0, 0};
            dir[axis] = wanted < pos[axis] ? -1 : 1;
        }
    }
    return pos;
}

Vec3 LimitPosInTheScreen(const Camera& camera, Vec3 pos, float offset) {
    Vec2 dir;
    return LimitPosInTheScreen(camera, pos, offset, dir);
}

Vec2 RandomVector2() {
    return RandomVector3XY();
}

Vec3 RandomVector3() {
    return Helper::Random(1);
}

Vec3 RandomVector3XY() {
    return Normalized(RandomVector3XY(1, 1));
}

Vec3 RandomVector3XZ() {
    return Helper::RandomXZ(1);
}

Vec3 RandomVector3XY(float min, float max) {
    const Vec3 point{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), 0};
    return point * Random::Range(min, max);
}

float Prob() {
    return Random::Range(0.f, 1.f);
}

std::string ConvertTime(float second) {
    // Rounding to whole milliseconds clears the float's error: 0.29f is held as slightly less, yet
    // gives 290 ms and so 29 hundredths.
    const TimeSpan span = TimeSpan::FromSeconds(std::round(second * 1000.0) / 1000);
    return Format("{0}:{1:D2}:{2:D2}", span.Minutes(), span.Seconds(), span.Milliseconds() / 10);
}

Objects RaycastAll(Vec3 pos, Vec3 dir, float maxDistance) {
    return ObjectsOf(Physics::RaycastAll({pos, dir}, maxDistance));
}

Objects SphereCast(Vec3 pos, Vec3 dir, float radius) {
    // A distance of 0 keeps the sphere at `pos` instead of sweeping it along `dir`.
    return ObjectsOf(Physics::SphereCastAll({pos, dir}, radius, 0));
}

Vec3 GetRayHitPoint(Vec3 shootPos, Vec3 dir, float maxDis) {
    const std::vector<RaycastHit> hits = Physics::RaycastAll({shootPos, dir}, maxDis);
    return hits.empty() ? Vec3(0) : hits.front().point;
}

bool IsInRange(Vec3 rangeCenter, float rangeRadius, Vec3 target) {
    // Comparing squares spares the root. With radius 5, a target (3, 4, 0) away gives 25 <= 25 and
    // is in range, while IsDistanceLess finds 25 < 25 false.
    return Dot(target - rangeCenter, target - rangeCenter) <= rangeRadius * rangeRadius;
}

bool IsDistanceLess(Vec3 a, Vec3 b, float dis) {
    return Dot(a - b, a - b) < dis * dis;
}

}  // namespace Ovlo::THelper
