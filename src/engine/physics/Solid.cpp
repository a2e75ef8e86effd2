#include "engine/physics/Solid.h"

#include <cmath>
#include <glm/common.hpp>

namespace Ovlo {

namespace {

constexpr float SKIN = 1e-4f;
constexpr int MAX_STEPS = 64;

struct Axes {
    explicit Axes(const Solid& solid) : x(solid.axis, 0), y(-solid.axis.y, solid.axis.x, 0) {}

    Vec3 ToLocal(Vec3 v) const { return {Dot(v, x), Dot(v, y), v.z}; }
    Vec3 ToWorld(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }

    Vec3 x;
    Vec3 y;
    Vec3 z{0, 0, 1};
};

/// From the point to the nearest point of the solid's box.
Vec3 WayToBox(const Solid& solid, Vec3 point) {
    const Axes axes(solid);
    const Vec3 local = axes.ToLocal(point - solid.center);
    return axes.ToWorld(glm::clamp(local, -solid.halfSize, solid.halfSize) - local);
}

/// How far the solid's box reaches from its centre in that direction.
float Reach(const Solid& solid, Vec3 direction) {
    return Dot(glm::abs(Axes(solid).ToLocal(direction)), solid.halfSize);
}

}  // namespace

bool Solid::Contains(Vec3 point) const {
    return Length(WayToBox(*this, point)) <= radius + SKIN;
}

bool Solid::Overlaps(const Solid& other) const {
    if (other.halfSize == Vec3(0)) {
        return Solid{center, halfSize, axis, radius + other.radius}.Contains(other.center);
    }
    if (halfSize == Vec3(0)) {
        return other.Overlaps(*this);
    }
    // Two boxes are apart exactly when there is a gap along an edge of one of them.
    const Axes own(*this);
    const Axes others(other);
    for (const Vec3 edge : {own.x, own.y, own.z, others.x, others.y}) {
        if (std::abs(Dot(other.center - center, edge)) > Reach(*this, edge) + Reach(other, edge)) {
            return false;
        }
    }
    return true;
}

// Each step goes to the plane that touches the solid at its nearest point. The solid is convex, so
// it lies wholly behind that plane: a step never overshoots, and a ray that turns away has missed.
std::optional<float> Solid::DistanceAlong(const Ray& ray) const {
    float distance = 0;
    for (int step = 0; step < MAX_STEPS; ++step) {
        const Vec3 way = WayToBox(*this, ray.At(distance));
        const float gap = Length(way) - radius;
        if (gap <= SKIN) {
            return distance;
        }
        const float approach = Dot(Normalized(way), ray.direction);
        if (approach <= 0) {
            break;
        }
        distance += gap / approach;
    }
    return std::nullopt;
}

}  // namespace Ovlo
