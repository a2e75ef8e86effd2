/*
 * Lays text out to fit its object and draws it glyph by glyph. `Refresh` keeps the last layout and
 * rebuilds it only when the text or its shape changes; measuring and drawing both go through it.
 * `OnLayout` may in turn size the object by the layout.
 */
#include "engine/widgets/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/DrawList.h"
#include "engine/scene/ComponentType.h"
#include "engine/text/Font.h"

namespace Ovlo {

const RegisterComponents<Label> registered;

namespace {

/// Text is ink-coloured unless a template says otherwise.
constexpr Color INK{0x45 / 255.f, 0x36 / 255.f, 0x28 / 255.f, 1};
constexpr float SHRINK_STEP = 0.94f;

bool Fits(Vec2 block, Vec2 room) {
    // A room of 0 or less sets no limit on that axis.
    return (room.x <= 0 || block.x <= room.x + 0.5f) && (room.y <= 0 || block.y <= room.y + 0.5f);
}

}  // namespace

Label::Label() {
    color = INK;
    raycastTarget = false;
}

const TextLayout& Label::Layout() {
    // The reference is to the kept layout, which a later refresh replaces.
    Refresh(Owner().Size());
    return layout;
}

Vec2 Label::BlockOrigin() {
    // `OriginIn` reads the size of the layout, so that must be current first.
    Layout();
    return OriginIn(Owner().LocalRect());
}

std::string Label::ShownText() const {
    return richText ? RichText::Strip(text) : text;
}

void Label::ForgetLayout() {
    // Text and shape are forgotten too, since a match with them would keep the empty layout.
    layout = {};
    setText.clear();
    setShape = {};
}

void Label::Refresh(Vec2 room) {
    if (grow != Grow::None) {
        // The object's own length is left out here because `OnLayout` derives it from the layout.
        room[GrowingAxis()] = maxGrowth;
    }
    const Shape shape{room, size, lineSpacing, align, wrap, richText};
    // Colours and outline are not compared, as the label applies them while drawing.
    if (shape == setShape && text == setText) {
        return;
    }
    setShape = shape;
    setText = text;
    // Content can hold any number at all: a size that is none shows nothing, and would never
    // shrink to fit.
    const float shown = std::isfinite(size) && size > 0 ? size : 0;
    const auto characters = richText ? RichText::Parse(text, shown) : RichText::Plain(text, shown);
    TextLayout::Options options{wrap ? room.x : 0, Fractions(align).x, lineSpacing};
    layout = TextLayout(characters, options);
    // From size 40 with `minSize` 30, it can shrink to 37.6, 35.3, 33.2 and 31.2; the next step,
    // 29.4, is too small. Text that still does not fit then stays too large.
    while (!Fits(layout.size, room) &&
           shown * options.scale * SHRINK_STEP >= std::max(minSize, 1.f)) {
        options.scale *= SHRINK_STEP;
        layout = TextLayout(characters, options);
    }
}

void Label::OnLayout() {
    if (grow != Grow::None) {
        Vec2 wanted = Owner().Size();
        const float length = Layout().size[GrowingAxis()];
        wanted[GrowingAxis()] = maxGrowth > 0 ? std::min(length, maxGrowth) : length;
        Owner().SetSize(wanted);
    }
}

Vec2 Label::OriginIn(const Rect& rect) const {
    // Gives the block's top left. A block 40 high, centred in 100, leaves 30 below it, so its top
    // is at 70.
    return rect.min + (rect.Size() - layout.size) * Fractions(align) + Vec2(0, layout.size.y);
}

void Label::Draw(DrawList& list, const Placement& placement) {
    Refresh(placement.rect.Size());
    if (outline > 0) {
        // All outlines come first, so that none covers the face of a neighbouring glyph.
        DrawGlyphs(list, placement, outline);
    }
    DrawGlyphs(list, placement, 0);
}

void Label::DrawGlyphs(DrawList& list, const Placement& placement, float outlineWidth) const {
    Font& font = Font::Get();
    const Vec2 origin = OriginIn(placement.rect);
    // Carries only the label's alpha, so pictures keep their own colours. The ink below takes
    // alpha 1 from the label, or it would fade twice.
    const Color fade = placement.tint * Colors::White.WithAlpha(color.a);
    for (const auto& [character, pen, advance] : layout.characters) {
        if (!character.sprite && advance > 0) {
            const Color ink =
                outlineWidth > 0 ? outlineColor : character.color.value_or(color.WithAlpha(1));
            font.Draw(list, placement, character.code, origin + pen,
                      {character.size, bold || character.isBold, outlineWidth}, ink * fade);
        } else if (character.sprite && outlineWidth == 0) {
            // A picture is a square as wide as its advance, centred half a character size below
            // the ascent.
            const Vec2 center(advance / 2, character.size * (font.Ascent() - 0.5f));
            list.AddPicture(*character.sprite, placement.toScreen,
                            Rect::Around(origin + pen + center, Vec2(advance)), fade);
        }
    }
}

}  // namespace Ovlo
