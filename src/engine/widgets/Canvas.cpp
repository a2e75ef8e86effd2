/*
 * Fits the outermost canvas to the screen and gives the widgets below it their mapping to pixels,
 * clip and order through `Staging`. Groups and masks then narrow what they were handed, so nesting
 * adds up.
 */
#include "engine/widgets/Canvas.h"

#include <cmath>

#include "engine/device/Display.h"
#include "engine/graphics/Stage.h"
#include "engine/scene/ComponentType.h"

namespace Ovlo {

const RegisterComponents<Canvas, CanvasGroup, RectMask> registered;

Ref<Canvas> Canvas::RootOf(const GameObject& object) {
    // The parents are asked first, so the outermost canvas wins over a nearer one.
    const Ref<Canvas> outer = object.Parent() ? RootOf(*object.Parent()) : nullptr;
    return outer ? outer : object.GetComponent<Canvas>();
}

void Canvas::OnCreated() {
    // Until told otherwise, it shows all of the reference.
    const Vec2 ratio = Display::Get().Size() / referenceSize;
    SetMatchWidthOrHeight(ratio.x < ratio.y ? 0 : 1);
}

void Canvas::SetMatchWidthOrHeight(float weight) {
    if (RootOf(Owner()) != this) {
        return;
    }
    const Vec2 screen = Display::Get().Size();
    const Vec2 ratio = screen / referenceSize;
    // On a 1080 x 2400 screen the ratios to 750 x 1334 are 1.44 and 1.80. Weight 0 gives a scale
    // of 1.44 and a canvas of 750 x 1667 units.
    scaleFactor = std::pow(ratio.x, 1 - weight) * std::pow(ratio.y, weight);
    Owner().SetSize(screen / scaleFactor);
    Owner().scale = Vec2(1 / UNITS_PER_WORLD_UNIT);
    if (camera) {
        camera->orthographicSize = Owner().Size().y / 2 / UNITS_PER_WORLD_UNIT;
    }
}

Affine Canvas::WorldToScreen() const {
    return Projection(Owner().WorldPosition(), Owner().Size().y / 2 / UNITS_PER_WORLD_UNIT);
}

void Canvas::OnStage(Staging& staging) {
    Placement& placement = staging.placement;
    const Vec2 screen = Display::Get().Size();
    // A canvas inside another finds an order already set and keeps the outer mapping.
    if (staging.canvasOrder == Staging::WORLD) {
        placement.toScreen = {{scaleFactor, 0}, {0, scaleFactor}, screen / 2.f};
        placement.pixelsPerUnit = scaleFactor;
    }
    // Replaces the clip, so masks above a nested canvas do not cut it.
    placement.clip = {{0, 0}, screen};
    staging.canvasOrder = order;
    staging.isInTreeOrder = true;
}

void CanvasGroup::OnStage(Staging& staging) {
    // Nested alphas multiply: 0.5 inside 0.5 shows at 0.25.
    staging.placement.tint.a *= alpha;
    staging.placement.takesPointer &= blocksRaycasts;
}

void RectMask::OnStage(Staging& staging) {
    Placement& placement = staging.placement;
    placement.clip = placement.clip.Intersection(placement.toScreen.Bounds(placement.rect));
}

}  // namespace Ovlo
