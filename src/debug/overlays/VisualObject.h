#pragma once

#include <string>
#include <vector>

#include "engine/overlay/GuiLayer.h"
#include "engine/widgets/Align.h"

// The shapes that a developer can have drawn over the world.

namespace Ovlo::Gizmo {

/// One shape, with a name and a time to live.
struct VisualObject {
    VisualObject(std::string name, float liveTime, Ovlo::Color color, std::vector<Vec3> points = {})
        : points(std::move(points)), Name(std::move(name)), LiveTime(liveTime), Color(color) {}
    virtual ~VisualObject() = default;

    /// Overrides draw first, and then call this.
    virtual void OnDraw(Gui&) { IsShowOnce = true; }
    void Tick();

    std::vector<Vec3> points;
    std::string Name;
    /// Seconds left, counted from its first drawing. A negative time never runs out.
    float LiveTime;
    Ovlo::Color Color;
    float PointRadius = 0;
    bool IsShowOnce = false;
};

struct Point : VisualObject {
    Point(std::string name, float liveTime, Vec3 point, float pointRadius, Ovlo::Color color);
    void OnDraw(Gui& gui) override;
};

struct Line : VisualObject {
    Line(std::string name, float liveTime, Vec3 startPoint, Vec3 endPoint, Ovlo::Color color)
        : VisualObject(name, liveTime, color, {startPoint, endPoint}) {}
    void OnDraw(Gui& gui) override;
};

/// A line with a ring for its head.
struct Arrow : Line {
    using Line::Line;
    void OnDraw(Gui& gui) override;
};

struct WireSphere : VisualObject {
    WireSphere(std::string name, float liveTime, Ovlo::Color color, Vec3 pos, float radius)
        : VisualObject(name, liveTime, color), pos(pos), radius(radius) {}
    void OnDraw(Gui& gui) override;

    Vec3 pos;
    float radius;
};

// The last three only hold their data, for a debugger to show.

struct Circle : VisualObject {
    Circle(std::string name, float liveTime, Vec3 center, float radius, Ovlo::Color color,
           bool isXZ)
        : VisualObject(name, liveTime, color), Center(center), Radius(radius), isXZ(isXZ) {}
    /// Works out its outline in `points`.
    void OnDraw(Gui& gui) override;

    Vec3 Center;
    float Radius;
    bool isXZ;
};

struct Curve : VisualObject {
    using VisualObject::VisualObject;
};

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

struct EditorSceneText : VisualObject {
    EditorSceneText(std::string name, std::string text, float liveTime, Vec3 pos, int size,
                    Align textAnchor, FontStyle fontStyle, Ovlo::Color color)
        : VisualObject(name, liveTime, color),
          text(text),
          pos(pos),
          size(size),
          textAnchor(textAnchor),
          fontStyle(fontStyle) {}

    std::string text;
    Vec3 pos;
    int size;
    Align textAnchor;
    FontStyle fontStyle;
};

}  // namespace Ovlo::Gizmo
