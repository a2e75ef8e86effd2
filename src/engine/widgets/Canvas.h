#pragma once

#include "engine/graphics/Camera.h"

namespace Ovlo {

/// The root of a tree of widgets: a rectangle in reference units that covers the screen, whatever
/// the camera does. A canvas inside another only lifts its part of the tree to its own `order`.
class Canvas : public Component {
public:
    /// The outermost canvas that the object is on; empty in the world.
    static Ref<Canvas> RootOf(const GameObject& object);

    /// Higher canvases are in front.
    int order = 0;
    Vec2 referenceSize{750, 1334};
    /// Kept in step with the canvas, for those who convert points through a camera.
    OptionalRef<Camera> camera;

    /// 0 makes the canvas as wide as the reference, 1 as high.
    void SetMatchWidthOrHeight(float weight);
    Affine WorldToScreen() const;

protected:
    void OnCreated() override;
    void OnStage(Staging& staging) override;

private:
    /// Screen pixels for each reference unit.
    float scaleFactor = 1;

    OVLO_DESCRIBE(Canvas, (Component), order, referenceSize, camera)
};

/// Fades, disables or lets the pointer through all the widgets below it.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

protected:
    void OnStage(Staging& staging) override;

    OVLO_DESCRIBE(CanvasGroup, (Component), alpha, interactable, blocksRaycasts)
};

/// What lies below it is drawn, and can be hit, only inside its rectangle.
class RectMask : public Component {
protected:
    void OnStage(Staging& staging) override;

    OVLO_DESCRIBE(RectMask, (Component))
};

}  // namespace Ovlo
