#include "debug/overlays/VisualObject.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Time.h"

namespace Ovlo::Gizmo {

namespace {
constexpr float HEAD_SHARE = 0.05f;
}

void VisualObject::Tick() {
    if (LiveTime >= 0) {
        LiveTime -= Time::DeltaTime();
    }
}

Point::Point(std::string name, float liveTime, Vec3 point, float pointRadius, Ovlo::Color color)
    : VisualObject(name, liveTime, color, {point}) {
    PointRadius = pointRadius;
}

void Point::OnDraw(Gui& gui) {
    gui.Sphere(points.at(0), PointRadius, Color);
    VisualObject::OnDraw(gui);
}

void Line::OnDraw(Gui& gui) {
    gui.Line(points.at(0), points.at(1), Color);
    VisualObject::OnDraw(gui);
}

void Arrow::OnDraw(Gui& gui) {
    gui.WireSphere(points.at(1), HEAD_SHARE * glm::distance(points.at(0), points.at(1)), Color);
    Line::OnDraw(gui);
}

void WireSphere::OnDraw(Gui& gui) {
    gui.WireSphere(pos, radius, Color);
    VisualObject::OnDraw(gui);
}

void Circle::OnDraw(Gui& gui) {
    points.clear();
    for (int degrees = 45; degrees <= 360; degrees += 45) {
        const float sin = glm::sin(glm::radians(float(degrees)));
        const float cos = glm::cos(glm::radians(float(degrees)));
        points.push_back(Center + Radius * (isXZ ? Vec3(-sin, cos, 0) : Vec3(sin, 0, cos)));
    }
    points.push_back(points.front());
    VisualObject::OnDraw(gui);
}

}  // namespace Ovlo::Gizmo
