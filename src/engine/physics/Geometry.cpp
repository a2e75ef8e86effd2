/*
 * Vector and ray helpers, and the bridge between the scene's flat transforms and depth, which adds
 * up over an object and its ancestors.
 */
#include "engine/physics/Geometry.h"

#include <cmath>

#include "engine/graphics/Camera.h"

namespace Ovlo {

namespace {

constexpr float EPSILON = 1e-6f;

float WorldDepth(const GameObject* object) {
    // Ends at the null that `Parent` gives for an object directly under its scene.
    return object ? object->depth + WorldDepth(object->Parent().Get()) : 0;
}

}  // namespace

float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

float Length(Vec3 vector) {
    return std::sqrt(Dot(vector, vector));
}

Vec3 Normalized(Vec3 vector) {
    const float length = Length(vector);
    return length > EPSILON ? vector / length : Vec3(0);
}

float Plane::DistanceAlong(const Ray& ray) const {
    const float approach = Dot(ray.direction, normal);
    // From z -10 looking along +z, the plane at z 0 with normal z -1 gives -10 / -1 = 10.
    return std::abs(approach) > EPSILON ? Dot(point - ray.origin, normal) / approach : 0;
}

Vec3 WorldPosition3D(const GameObject& object) {
    return {object.WorldPosition(), WorldDepth(&object)};
}

void SetWorldPosition3D(GameObject& object, Vec3 position) {
    object.SetWorldPosition(position);
    // Under ancestors of depth 3, a world z of 5 is stored as 2.
    object.depth = position.z - WorldDepth(object.Parent().Get());
}

Ray ScreenPointToRay(const Camera& camera, Vec2 screenPoint) {
    return {{camera.ScreenToWorldPoint(screenPoint), WorldDepth(&camera.Owner())}, {0, 0, 1}};
}

}  // namespace Ovlo
