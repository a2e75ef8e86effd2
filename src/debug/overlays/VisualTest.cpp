#include "debug/overlays/VisualTest.h"

#include "debug/InspectorField.h"

namespace Ovlo::VisualTest {

using namespace Gizmo;

namespace {
std::vector<std::unique_ptr<VisualObject>> objects;
}

bool IsCollecting() {
    return InspectorField::Values && InspectorField::Values->IsShowVisualTest;
}

void Add(std::unique_ptr<VisualObject> vo) {
    if (vo && IsCollecting()) {
        objects.push_back(std::move(vo));
    }
}

void AddPoint(std::string name, float liveTime, Vec3 pos, float pointRadius, Color color) {
    Add(std::make_unique<Point>(name, liveTime, pos, pointRadius, color));
}

void AddPoint(float liveTime, Vec3 pos, float pointRadius, Color color) {
    AddPoint("", liveTime, pos, pointRadius, color);
}

void AddPoint(float liveTime, Vec3 pos, Color color) {
    AddPoint(liveTime, pos, PointRadius, color);
}

void AddLine(std::string name, float liveTime, Vec3 start, Vec3 end, Color color) {
    Add(std::make_unique<Line>(name, liveTime, start, end, color));
}

void AddLine(float liveTime, Vec3 start, Vec3 end, Color color) {
    AddLine("", liveTime, start, end, color);
}

void AddArrow(std::string name, float liveTime, Vec3 from, Vec3 to, Color color) {
    Add(std::make_unique<Arrow>(name, liveTime, from, to, color));
}

void AddArrow(std::string name, float liveTime, Vec3 dir, Vec3 pos, float length, Color color) {
    AddArrow(name, liveTime, pos, pos + dir * length, color);
}

void AddCircle(std::string name, float liveTime, Vec3 center, float radius, bool isXZ,
               Color color) {
    Add(std::make_unique<Circle>(name, liveTime, center, radius, color, isXZ));
}

void AddCircle(float liveTime, Vec3 center, float radius, bool isXZ, Color color) {
    AddCircle("", liveTime, center, radius, isXZ, color);
}

void AddCurve(std::string name, float liveTime, Color color, std::vector<Vec3> points) {
    Add(std::make_unique<Curve>(name, liveTime, color, points));
}

void AddWireSphere(Vec3 pos, float radius, float liveTime, Color color) {
    Add(std::make_unique<WireSphere>("", liveTime, color, pos, radius));
}

void Delete(std::string_view name) {
    std::erase_if(objects, [name](const auto& shape) { return shape->Name == name; });
}

void ClearAll() {
    objects.clear();
}

void Tick() {
    std::erase_if(objects, [](const auto& shape) {
        if (shape->LiveTime < 0 || !shape->IsShowOnce) {
            return false;
        }
        shape->Tick();
        return shape->LiveTime <= 0;
    });
}

void DrawGizmos(Gui& gui) {
    for (const auto& shape : objects) {
        shape->OnDraw(gui);
    }
}

}  // namespace Ovlo::VisualTest
