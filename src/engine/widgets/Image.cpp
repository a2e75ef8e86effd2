/*
 * Draws a sprite, or a plain quad without one, into the object's rectangle as `fit` asks, tinted
 * by the placement.
 */
#include "engine/widgets/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/DrawList.h"
#include "engine/scene/ComponentType.h"

namespace Ovlo {

const RegisterComponents<Graphic, Image> registered;

void Image::OnCreated() {
    // With anchors apart, a zero `sizeDelta` is a real size that follows the parent, so it is left
    // alone.
    if (Owner().anchorMin == Owner().anchorMax && Owner().sizeDelta == Vec2(0)) {
        SetNativeSize();
    }
}

void Image::SetNativeSize() {
    if (sprite) {
        Owner().SetSize(sprite->size);
    }
}

void Image::Draw(DrawList& list, const Placement& placement) {
    const Color tint = color * placement.tint;
    Rect rect = placement.rect;
    if (!sprite) {
        if (fit == Fit::Stretch) {
            list.AddQuad(nullptr, placement.toScreen, rect, {}, tint);
        }
        return;
    }
    if (fit == Fit::Tile) {
        return DrawTiles(list, placement, tint);
    }
    if (fit != Fit::Stretch) {
        // A 100 x 50 picture in a 200 x 200 rectangle has ratios 2 and 4: `Contain` draws 200 x
        // 100, `Cover` 400 x 200.
        const Vec2 ratio = rect.Size() / sprite->size;
        const auto [least, most] = std::minmax(ratio.x, ratio.y);
        rect = Rect::Around(rect.Center(), sprite->size * (fit == Fit::Contain ? least : most));
    }
    list.AddPicture(*sprite, placement.toScreen, rect, tint);
}

void Image::DrawTiles(DrawList& list, const Placement& placement, Color tint) const {
    const Rect& area = placement.rect;
    const Vec2 tile = sprite->size;
    // A step of zero would never end the loops below.
    if (tile.x < 1 || tile.y < 1) {
        return;
    }
    // Cuts the tiles that reach over the edges.
    list.SetClip(placement.clip.Intersection(placement.toScreen.Bounds(area)));
    // Puts the middle of a tile on the centre line. For a width of 250 and tiles of 100, it starts
    // 150 left of the centre, 25 outside the area.
    const float left = area.Center().x - (std::round(area.Size().x / 2 / tile.x) + 0.5f) * tile.x;
    for (float y = area.max.y; y > area.min.y; y -= tile.y) {
        for (float x = left; x < area.max.x; x += tile.x) {
            list.AddPicture(*sprite, placement.toScreen, {{x, y - tile.y}, {x + tile.x, y}}, tint);
        }
    }
}

}  // namespace Ovlo
