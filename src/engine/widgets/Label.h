#pragma once

#include <string>

#include "engine/text/TextLayout.h"
#include "engine/widgets/Align.h"
#include "engine/widgets/Image.h"

namespace Ovlo {

/// A text in its object's rectangle. It wraps at the rectangle's width and shrinks until it fits;
/// in a rectangle without a size it does neither.
class Label : public Graphic {
public:
    enum class Grow { None, Width, Height };
    OVLO_DESCRIBE_NESTED_ENUM(Grow, None, Width, Height)

    Label();

    std::string text;
    float size = 32;
    /// How small it may shrink.
    float minSize = 16;
    Align align = Align::Center;
    float lineSpacing = 1.45f;
    bool wrap = true;
    bool richText = true;
    bool bold = false;
    float outline = 0;
    Color outlineColor;
    /// The side of the rectangle that follows the text, for layout groups and scroll views.
    Grow grow = Grow::None;
    /// Above zero, where that side stops growing and the text begins to shrink.
    float maxGrowth = 0;

    /// The text as it is set now, and where its block's top left lies in the object's space.
    const TextLayout& Layout();
    Vec2 BlockOrigin();
    /// What a reader sees.
    std::string ShownText() const;
    /// As it was last laid out, which may be nothing yet.
    const TextLayout& LaidOut() const { return layout; }
    /// Lets go of the text as it was laid out, which is laid out again when it is next asked for:
    /// a long page keeps only the lines near its view laid out.
    void ForgetLayout();

    void Draw(DrawList& list, const Placement& placement) override;

protected:
    void OnLayout() override;

private:
    /// Besides the text, all that the layout depends on.
    struct Shape {
        Vec2 room{0, 0};
        float size = 0;
        float lineSpacing = 0;
        Align align = Align::Center;
        bool wrap = false;
        bool richText = false;

        bool operator==(const Shape&) const = default;
    };

    int GrowingAxis() const { return grow == Grow::Width ? 0 : 1; }
    void Refresh(Vec2 room);
    Vec2 OriginIn(const Rect& rect) const;
    void DrawGlyphs(DrawList& list, const Placement& placement, float outlineWidth) const;

    TextLayout layout;
    std::string setText;
    Shape setShape;

    OVLO_DESCRIBE(Label, (Graphic), text, size, minSize, align, lineSpacing, wrap, richText, bold,
                  outline, outlineColor, grow, maxGrowth)
};

}  // namespace Ovlo
