#pragma once

#include "engine/core/Math.h"

// The little that the game knows of a third dimension: z is an object's depth, away from the
// viewer.

namespace Ovlo {

class Camera;
class GameObject;

float Dot(Vec3 a, Vec3 b);
float Length(Vec3 vector);
/// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);

struct Ray {
    Ray(Vec3 origin, Vec3 direction) : origin(origin), direction(Normalized(direction)) {}

    Vec3 At(float distance) const { return origin + direction * distance; }

    Vec3 origin;
    Vec3 direction;
};

struct Plane {
    /// How far along the ray it lies: negative when behind, and 0 when they never meet.
    float DistanceAlong(const Ray& ray) const;

    Vec3 normal{0, 0, -1};
    Vec3 point{0, 0, 0};
};

/// Its world position, with its own depth and that of its ancestors as z.
Vec3 WorldPosition3D(const GameObject& object);
void SetWorldPosition3D(GameObject& object, Vec3 position);

Ray ScreenPointToRay(const Camera& camera, Vec2 screenPoint);

}  // namespace Ovlo
