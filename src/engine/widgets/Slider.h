#pragma once

#include "engine/widgets/Button.h"

namespace Ovlo {

/// What sliders and scrollbars share: a value, set by dragging `handle` along its parent.
class RangeControl : public Selectable, public IDragHandler {
public:
    /// The way the value grows.
    enum class Direction { LeftToRight, BottomToTop, TopToBottom };
    OVLO_DESCRIBE_NESTED_ENUM(Direction, LeftToRight, BottomToTop, TopToBottom)

    float minValue = 0;
    float maxValue = 1;
    Direction direction = Direction::LeftToRight;
    Event<float> onValueChanged;
    Event<> onPointerDown;

    float GetValue() const { return value; }
    /// Limited to the range; a change raises `onValueChanged`.
    void SetValue(float next);
    void SetValueWithoutNotify(float next);
    float NormalizedValue() const;
    void SetNormalizedValue(float share) { SetValue(Lerp(minValue, maxValue, share)); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    /// How much of the track the handle spans.
    virtual float HandleShare() const { return 0; }
    void OnLayout() override;
    /// Stretches a part of the control between two shares of the track.
    void Span(GameObject& part, float from, float to) const;

private:
    int Axis() const { return direction == Direction::LeftToRight ? 0 : 1; }
    float ShareAt(Vec2 screenPoint) const;

    float value = 0;
    Ref<GameObject> handle;
    /// From the handle's start to where it is held.
    float grip = 0;

    OVLO_DESCRIBE(RangeControl, (Selectable), value, minValue, maxValue, direction, handle,
                  onValueChanged, onPointerDown)
};

/// A handle on a track at the value, with an optional `fill` from the track's start up to it.
class Slider : public RangeControl {
protected:
    void OnLayout() override;

private:
    OptionalRef<GameObject> fill;

    OVLO_DESCRIBE(Slider, (RangeControl), fill)
};

/// A handle that spans `size` of its track, as a scroll view's bar shows how much is in view.
class Scrollbar : public RangeControl {
public:
    /// The handle's share of the track.
    float size = 0.2f;

protected:
    float HandleShare() const override { return Clamp01(size); }

    OVLO_DESCRIBE(Scrollbar, (RangeControl), size)
};

}  // namespace Ovlo
