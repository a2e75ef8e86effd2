#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/PointerHandlers.h"

struct ImDrawList;

namespace Ovlo {

/// How an overlay's box or button looks: its text's size and colour, and what lies behind.
struct GuiStyle {
    float fontSize = 20;
    Color text;
    Color background{0, 0, 0, 0.6f};

    OVLO_DESCRIBE(GuiStyle, (), fontSize, text, background)
};

/// A place on the screen, in pixels from the top left.
struct GuiRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    OVLO_DESCRIBE(GuiRect, (), x, y, width, height)
};

/// Immediate-mode drawing for developers, good for one frame. Texts are ASCII.
class Gui {
public:
    void Box(const GuiRect& rect, const std::string& text, const GuiStyle& style);
    /// True in the frame in which it is clicked.
    bool Button(const GuiRect& rect, const std::string& text, const GuiStyle& style);

    // Gizmos lie in the world, as the main camera sees it.
    void Line(Vec3 from, Vec3 to, Color color);
    void Sphere(Vec3 center, float radius, Color color);
    void WireSphere(Vec3 center, float radius, Color color);

private:
    friend class GuiLayer;

    ImDrawList* list = nullptr;
    std::optional<Vec2> click;
    std::vector<Rect> buttons;
};

/// Base of overlays: what `OnGUI` draws each frame lies in front of everything else. It wants an
/// object of its own.
class GuiLayer : public StageItem, public IPointerClickHandler {
public:
    void Draw(DrawList& list, const Placement& placement) override;
    bool Catches(Vec2 point) const override;
    Rect LocalBounds() const override;
    void OnPointerClick(const PointerEvent& event) override { gui.click = event.position; }

protected:
    virtual void OnGUI(Gui& gui) = 0;

    void OnLateUpdate() override;
    void OnStage(Staging& staging) override;

private:
    struct Context;

    std::shared_ptr<Context> context;
    Gui gui;
    std::vector<DrawList::Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace Ovlo
