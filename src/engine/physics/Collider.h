#pragma once

#include "engine/physics/Solid.h"
#include "engine/scene/Component.h"

namespace Ovlo {

/// A shape that rays and sweeps can hit while the component is enabled. Nothing is pushed by it.
class Collider : public Component {
public:
    Vec3 center{0, 0, 0};
    bool isTrigger = false;
    /// A trigger raises it once for each collider of another object that comes to overlap it.
    Event<Ref<Collider>> onTriggerEnter;

    virtual Solid WorldSolid() const = 0;

protected:
    Vec3 WorldCenter() const;

    void OnLateUpdate() override;
    void OnDisabled() override { inside.clear(); }

private:
    std::vector<Ref<Collider>> inside;

    OVLO_DESCRIBE(Collider, (Component), center, isTrigger)
};

/// A box of `size` around the centre. It scales with its object, and turns with it in the
/// screen's plane.
class BoxCollider : public Collider {
public:
    Vec3 size{1, 1, 1};

    Solid WorldSolid() const override;

    OVLO_DESCRIBE(BoxCollider, (Collider), size)
};

/// A ball around the centre; it grows with the larger of its object's two scales.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    Solid WorldSolid() const override;

    OVLO_DESCRIBE(SphereCollider, (Collider), radius)
};

/// A collider that a ray or a sweep met, and where.
struct RaycastHit {
    Ref<Collider> collider;
    /// Where the ray, or the centre of the swept sphere, has got to.
    Vec3 point{0, 0, 0};
    float distance = 0;
};

/// Hits come nearest first. Each query walks all the components of the scenes.
namespace Physics {

/// A collider in which the ray starts is not hit.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance);
/// What the sphere overlaps at its start is hit at distance 0.
std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance);

}  // namespace Physics

}  // namespace Ovlo
