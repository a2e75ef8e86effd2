#pragma once

#include "engine/widgets/ScrollRect.h"

namespace Ovlo {

/// Lets a slider from 0 to 1, whose knob keeps its shape, stand in for a scroll view's bar.
class PretendingToBeScrollRectBySlider : public Component {
protected:
    void OnCreated() override;

private:
    int Axis() const { return scrollRect->vertical ? 1 : 0; }
    void ScrollTo(float value);
    void FollowView();

    Ref<ScrollRect> scrollRect;
    Ref<Slider> slider;

    OVLO_DESCRIBE(PretendingToBeScrollRectBySlider, (Component), scrollRect, slider)
};

}  // namespace Ovlo
