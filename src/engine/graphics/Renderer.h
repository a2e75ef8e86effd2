#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

namespace Ovlo {

class DrawList;

enum class SortLayer { Background = -1, Default = 0, Effect = 1, Overlay = 2 };
OVLO_DESCRIBE_ENUM(SortLayer, Background, Default, Effect, Overlay)

/// Where an object is on the screen this frame, and what it inherits from those above it.
struct Placement {
    /// From the object's own space to screen pixels.
    Affine toScreen;
    Rect rect;
    Rect clip;
    Color tint;
    /// Screen pixels for each reference unit, before any object's scale.
    float pixelsPerUnit = 1;
    bool takesPointer = true;
};

/// What has a place in the drawing order: something that is drawn, or that the pointer can hit.
class StageItem : public Component {
public:
    SortLayer sortingLayer = SortLayer::Default;
    int order = 0;

    virtual void Draw(DrawList&, const Placement&) {}
    /// Whether the pointer hits it at that point of its object's space.
    virtual bool Catches(Vec2 /*point*/) const { return false; }
    /// What it covers of its object's space.
    virtual Rect LocalBounds() const = 0;

    Rect WorldBounds() const { return Owner().LocalToWorld().Bounds(LocalBounds()); }

protected:
    void OnStage(Staging& staging) override;

    OVLO_DESCRIBE(StageItem, (Component), sortingLayer, order)
};

/// Base of all that is drawn.
class Renderer : public StageItem {
public:
    Color color;

    OVLO_DESCRIBE(Renderer, (StageItem), color)
};

/// A picture in the world, at its own size, with its pivot on the object.
class SpriteRenderer : public Renderer {
public:
    Sprite sprite;

    void Draw(DrawList& list, const Placement& placement) override;
    Rect LocalBounds() const override;

    OVLO_DESCRIBE(SpriteRenderer, (Renderer), sprite)
};

/// Sorts what is below it among itself, and gives all of it one place in the drawing order.
class SortingGroup : public Component {
public:
    SortLayer sortingLayer = SortLayer::Default;
    int order = 0;

protected:
    void OnStage(Staging& staging) override;

    OVLO_DESCRIBE(SortingGroup, (Component), sortingLayer, order)
};

}  // namespace Ovlo
