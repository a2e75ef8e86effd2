/*
 * Draws developers' overlays by using Dear ImGui only as a maker of triangles. Each late update
 * opens an ImGui frame, lets `OnGUI` fill the foreground draw list, and copies the list's vertices
 * and indices, which `Draw` later hands to the engine with the font texture. A click waits in
 * `gui.click` for the next `OnGUI`, where the button drawn at that place answers it. ImGui counts
 * y from the top and the engine from the bottom, so positions are flipped where they cross between
 * the two.
 */
#include "engine/overlay/GuiLayer.h"

#include <imgui/imgui.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include "engine/core/Log.h"
#include "engine/device/Display.h"
#include "engine/graphics/Stage.h"
#include "engine/graphics/Texture.h"

namespace Ovlo {

namespace {

constexpr float FONT_PIXELS = 26;
constexpr float TEXT_INSET = 6;
constexpr float LINE_WIDTH = 3;

// ImGui carries the pixel's bytes as they are, and `OnLateUpdate` casts them back the same way.
ImU32 Pack(Color color) {
    return std::bit_cast<ImU32>(DrawList::ToPixel(color));
}

/// Between pixels from the top left and pixels from the bottom left, either way.
Vec2 Flip(float x, float y) {
    return {x, Display::Get().Size().y - y};
}

Affine WorldToScreen() {
    return Stage::Get().WorldToScreen();
}

ImVec2 Project(Vec3 world) {
    const Vec2 point = WorldToScreen() * Vec2(world.x, world.y);
    return {point.x, Flip(point.x, point.y).y};
}

}  // namespace

void Gui::Box(const GuiRect& rect, const std::string& text, const GuiStyle& style) {
    list->AddRectFilled({rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height},
                        Pack(style.background), TEXT_INSET);
    list->AddText(nullptr, style.fontSize, {rect.x + TEXT_INSET, rect.y + TEXT_INSET},
                  Pack(style.text), text.c_str());
}

bool Gui::Button(const GuiRect& rect, const std::string& text, const GuiStyle& style) {
    Box(rect, text, style);
    // Flipping turns the lower edge into the minimum: on a screen 1000 high, y 100 with height 50
    // becomes 850 to 900.
    buttons.push_back({Flip(rect.x, rect.y + rect.height), Flip(rect.x + rect.width, rect.y)});
    return click && buttons.back().Contains(*click);
}

void Gui::Line(Vec3 from, Vec3 to, Color color) {
    list->AddLine(Project(from), Project(to), Pack(color), LINE_WIDTH);
}

void Gui::Sphere(Vec3 center, float radius, Color color) {
    // The matrix turns world units into pixels: at 100 pixels per unit, a radius of 0.5 becomes
    // 50.
    list->AddCircleFilled(Project(center), radius * WorldToScreen().x.x, Pack(color));
}

void Gui::WireSphere(Vec3 center, float radius, Color color) {
    list->AddCircle(Project(center), radius * WorldToScreen().x.x, Pack(color), 0, LINE_WIDTH);
}

/// Exists only while an overlay does, and is shared by all of them.
struct GuiLayer::Context {
    static std::shared_ptr<Context> Shared() {
        // Only weak, so that the overlays themselves keep the context alive.
        static std::weak_ptr<Context> current;
        const auto context = current.expired() ? std::make_shared<Context>() : current.lock();
        current = context;
        return context;
    }

    Context() {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = {Display::Get().Size().x, Display::Get().Size().y};
        ImFontConfig config;
        config.SizePixels = FONT_PIXELS;
        io.Fonts->AddFontDefault(&config);

        unsigned char* pixels = nullptr;
        Bitmap glyphs;
        // This also builds the font atlas, which `NewFrame` requires. ImGui keeps the pixels it
        // returns, so they are copied below.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &glyphs.width, &glyphs.height);
        const auto* first = reinterpret_cast<const Bitmap::Pixel*>(pixels);
        glyphs.pixels.assign(first, first + glyphs.width * glyphs.height);
        texture = std::make_shared<Texture>(std::move(glyphs));
    }
    Context(const Context&) = delete;
    ~Context() { ImGui::DestroyContext(); }

    std::shared_ptr<Texture> texture;
};

void GuiLayer::OnLateUpdate() {
    // Must come before `NewFrame`, which needs a context.
    context = Context::Shared();
    ImGui::NewFrame();
    gui.list = ImGui::GetForegroundDrawList();
    gui.buttons.clear();
    Log::Guard([this] { OnGUI(gui); });
    // Dropped even if no button took it, or it could press one that appears there later.
    gui.click.reset();

    // Copied at once, because the next overlay's frame starts the shared list afresh.
    vertices.clear();
    for (const ImDrawVert& vertex : gui.list->VtxBuffer) {
        vertices.push_back({Flip(vertex.pos.x, vertex.pos.y),
                            std::bit_cast<Bitmap::Pixel>(vertex.col),
                            {vertex.uv.x, vertex.uv.y}});
    }
    indices.assign(gui.list->IdxBuffer.begin(), gui.list->IdxBuffer.end());
    ImGui::EndFrame();
}

void GuiLayer::OnStage(Staging& staging) {
    // The vertices are already in screen pixels, so the object's own placement must not move them
    // again.
    staging.placement.toScreen = {};
    staging.canvasOrder = std::numeric_limits<int>::max();
    StageItem::OnStage(staging);
}

void GuiLayer::Draw(DrawList& list, const Placement&) {
    if (!indices.empty()) {
        list.AddTriangles(context->texture.get(), vertices, indices);
    }
}

// Goes by the buttons of the latest `OnGUI`; boxes and gizmos let the pointer through.
bool GuiLayer::Catches(Vec2 point) const {
    return std::ranges::any_of(gui.buttons,
                               [&](const Rect& button) { return button.Contains(point); });
}

Rect GuiLayer::LocalBounds() const {
    return gui.buttons.empty() ? Rect() : gui.buttons.front();
}

}  // namespace Ovlo
