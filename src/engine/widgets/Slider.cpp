/*
 * Turns presses and drags on a track into a value, and the value into the anchors of the handle
 * and the fill. OnPointerDown notes where the handle is gripped, OnDrag sets the value from the
 * pointer less that grip, and OnLayout places the parts.
 */
#include "engine/widgets/Slider.h"

#include <utility>

#include "engine/graphics/Stage.h"
#include "engine/scene/ComponentType.h"

namespace Ovlo {

const RegisterComponents<Slider, Scrollbar> registered;

void RangeControl::SetValue(float next) {
    const float before = value;
    SetValueWithoutNotify(next);
    if (value != before) {
        onValueChanged.Invoke(value);
    }
}

void RangeControl::SetValueWithoutNotify(float next) {
    // A NaN fails the comparison and becomes minValue.
    value = next >= minValue ? std::min(next, maxValue) : minValue;
}

float RangeControl::NormalizedValue() const {
    return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
}

float RangeControl::ShareAt(Vec2 screenPoint) const {
    const GameObject& track = *handle->Parent();
    const Rect rect = track.LocalRect();
    const Vec2 point = LocalToScreen(track).Inverse() * screenPoint;
    const float share = ((point - rect.min) / rect.Size())[Axis()];
    return direction == Direction::TopToBottom ? 1 - share : share;
}

void RangeControl::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    onPointerDown.Invoke();
    // Pressed beside the handle, the handle jumps to the finger.
    grip = ShareAt(event.position) - NormalizedValue() * (1 - HandleShare());
    if (grip < 0 || grip > HandleShare()) {
        grip = HandleShare() / 2;
        OnDrag(event);
    }
}

void RangeControl::OnDrag(const PointerEvent& event) {
    // A handle that fills the track cannot move, and would make the divisor zero.
    if (IsInteractable() && HandleShare() < 1) {
        // The handle's start travels just the uncovered part: a handle of 0.2 gripped at 0.1, with
        // the pointer at 0.5, gives 0.4 / 0.8 = 0.5.
        SetNormalizedValue((ShareAt(event.position) - grip) / (1 - HandleShare()));
    }
}

void RangeControl::OnLayout() {
    const float start = NormalizedValue() * (1 - HandleShare());
    Span(*handle, start, start + HandleShare());
}

void RangeControl::Span(GameObject& part, float from, float to) const {
    const bool isReversed = direction == Direction::TopToBottom;
    // Reversed, the shares 0.2 to 0.5 become the anchors 0.5 to 0.8.
    part.anchorMin[Axis()] = isReversed ? 1 - to : from;
    part.anchorMax[Axis()] = isReversed ? 1 - from : to;
}

void Slider::OnLayout() {
    RangeControl::OnLayout();
    if (fill) {
        Span(*fill, 0, NormalizedValue());
    }
}

}  // namespace Ovlo
