#pragma once

#include "engine/graphics/Renderer.h"

namespace Ovlo {

/// Base of the widgets that fill their object's rectangle. By itself it draws nothing.
class Graphic : public Renderer {
public:
    /// Whether the pointer hits it. What is hit hands the event up to the button that it is part
    /// of.
    bool raycastTarget = true;

    Rect LocalBounds() const override { return Owner().LocalRect(); }
    bool Catches(Vec2 point) const override {
        return raycastTarget && LocalBounds().Contains(point);
    }

    OVLO_DESCRIBE(Graphic, (Renderer), raycastTarget)
};

/// A picture, or plain colour when it has none. An object without a size takes the picture's.
class Image : public Graphic {
public:
    enum class Fit {
        /// A nine-slice keeps its edges.
        Stretch,
        /// As large as fits, in the picture's own shape. Without a picture, nothing is drawn.
        Contain,
        /// As small as covers the rectangle, in the picture's own shape.
        Cover,
        /// Repeated at its own size from the top centre.
        Tile
    };
    OVLO_DESCRIBE_NESTED_ENUM(Fit, Stretch, Contain, Cover, Tile)

    Sprite sprite;
    Fit fit = Fit::Stretch;

    void SetNativeSize();
    void Draw(DrawList& list, const Placement& placement) override;

protected:
    void OnCreated() override;

private:
    void DrawTiles(DrawList& list, const Placement& placement, Color tint) const;

    OVLO_DESCRIBE(Image, (Graphic), sprite, fit)
};

}  // namespace Ovlo
