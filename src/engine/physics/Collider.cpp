/*
 * Finds what triggers, rays and swept spheres touch, by turning each enabled collider into a
 * `Solid` in world space and testing that. The colliders are gathered anew for each query and each
 * trigger's update; only `inside` is remembered between frames. Both casts take one path, a ray
 * being a sphere of radius 0.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace Ovlo {

namespace {

const RegisterComponents<BoxCollider, SphereCollider> registered;

std::vector<Ref<Collider>> EnabledColliders() {
    std::vector<Ref<Collider>> colliders = World::Get().FindAll<Collider>();
    std::erase_if(colliders, [](const auto& each) { return !each->IsActiveAndEnabled(); });
    return colliders;
}

}  // namespace

Vec3 Collider::WorldCenter() const {
    // The object's transform applies to x and y; the offset in z is added unscaled.
    return {Owner().LocalToWorld() * Vec2(center), WorldPosition3D(Owner()).z + center.z};
}

void Collider::OnLateUpdate() {
    if (!isTrigger) {
        return;
    }
    const Solid solid = WorldSolid();
    std::vector<Ref<Collider>> overlapping = EnabledColliders();
    std::erase_if(overlapping, [&](const Ref<Collider>& other) {
        return &other->Owner() == &Owner() || !solid.Overlaps(other->WorldSolid());
    });
    // Replaced before the events go out: a callback that disables this trigger clears `inside`,
    // and that must not be undone afterwards.
    const std::vector<Ref<Collider>> before = std::exchange(inside, overlapping);
    for (const Ref<Collider>& other : overlapping) {
        // Checked again each time, since an earlier callback may have disabled this trigger.
        if (other && IsActiveAndEnabled() && std::ranges::count(before, other) == 0) {
            onTriggerEnter.Invoke(other);
        }
    }
}

Solid BoxCollider::WorldSolid() const {
    const Affine toWorld = Owner().LocalToWorld();
    const Vec3 scale(Length(toWorld.x), Length(toWorld.y), 1);
    // An object scaled to nothing has no direction, and dividing by its scale would give NaN.
    const Vec2 axis = scale.x > 0 ? toWorld.x / scale.x : Vec2(1, 0);
    return {.center = WorldCenter(), .halfSize = size * scale / 2.f, .axis = axis};
}

Solid SphereCollider::WorldSolid() const {
    const Affine toWorld = Owner().LocalToWorld();
    const float scale = std::max(Length(toWorld.x), Length(toWorld.y));
    return {.center = WorldCenter(), .radius = radius * scale};
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance) {
    std::vector<RaycastHit> hits = SphereCastAll(ray, 0, maxDistance);
    std::erase_if(hits, [](const RaycastHit& hit) { return hit.distance == 0; });
    return hits;
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance) {
    std::vector<RaycastHit> hits;
    for (const Ref<Collider>& collider : EnabledColliders()) {
        Solid grown = collider->WorldSolid();
        // Growing the solid makes the sweep a ray cast: a sphere of 0.5 against a ball of 1 is a
        // ray against a ball of 1.5.
        grown.radius += radius;
        if (const auto distance = grown.DistanceAlong(ray); distance && *distance <= maxDistance) {
            hits.push_back({collider, ray.At(*distance), *distance});
        }
    }
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

}  // namespace Ovlo
