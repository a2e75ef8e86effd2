#pragma once

#include <memory>

#include "debug/overlays/VisualObject.h"

/// Shapes that any code can add to see positions and paths while the game runs. `DTools` ages and
/// draws them; while the debug settings say no, none is collected.
namespace Ovlo::VisualTest {

inline float PointRadius = 0.2f;

bool IsCollecting();
void Add(std::unique_ptr<Gizmo::VisualObject> vo);

void AddPoint(std::string name, float liveTime, Vec3 pos, float pointRadius, Color color);
void AddPoint(float liveTime, Vec3 pos, float pointRadius, Color color);
void AddPoint(float liveTime, Vec3 pos, Color color);
void AddLine(std::string name, float liveTime, Vec3 start, Vec3 end, Color color);
void AddLine(float liveTime, Vec3 start, Vec3 end, Color color);
void AddArrow(std::string name, float liveTime, Vec3 from, Vec3 to, Color color);
void AddArrow(std::string name, float liveTime, Vec3 dir, Vec3 pos, float length, Color color);
void AddCircle(std::string name, float liveTime, Vec3 center, float radius, bool isXZ, Color color);
void AddCircle(float liveTime, Vec3 center, float radius, bool isXZ, Color color);
void AddCurve(std::string name, float liveTime, Color color, std::vector<Vec3> points);
void AddWireSphere(Vec3 pos, float radius, float liveTime, Color color);
/// Takes a text in any of its forms, and adds nothing: there is no scene view to show it in.
void AddText(const auto&...) {}

/// The empty name is that of every shape added without one.
void Delete(std::string_view name);
void ClearAll();

void Tick();
void DrawGizmos(Gui& gui);

}  // namespace Ovlo::VisualTest
