/*
 * Keeps a slider and a scroll view in step in both directions. A change of the slider moves the
 * view at once, while a timer sets the slider from the view's position on each frame and shows or
 * hides it together with the view's own bar.
 */
#include "ui/lists/PretendingToBeScrollRectBySlider.h"

#include "engine/core/Scheduler.h"
#include "engine/scene/ComponentType.h"

namespace Ovlo {

const RegisterComponents<PretendingToBeScrollRectBySlider> registered;

void PretendingToBeScrollRectBySlider::OnCreated() {
    if (scrollRect && slider) {
        slider->onValueChanged.Subscribe(this, [this](float value) { ScrollTo(value); });
        // A timer runs on while hidden, and this may sit on the very slider that it hides.
        Timer::EveryFrame(this, [this] { FollowView(); });
    }
}

void PretendingToBeScrollRectBySlider::ScrollTo(float value) {
    Vec2 position = scrollRect->NormalizedPosition();
    // The other axis keeps its value, which is why the whole position is read first.
    position[Axis()] = value;
    scrollRect->SetNormalizedPosition(position);
}

void PretendingToBeScrollRectBySlider::FollowView() {
    if (!scrollRect || !slider) {
        return;
    }
    // The vertical bar wins when the view has both; without either, the slider is left alone.
    const Ref<Scrollbar> bar = scrollRect->verticalScrollbar ? scrollRect->verticalScrollbar
                                                             : scrollRect->horizontalScrollbar;
    if (bar) {
        const float share = scrollRect->NormalizedPosition()[Axis()];
        // A notification here would run ScrollTo and write the position that was just read back
        // into the view.
        slider->SetValueWithoutNotify(Lerp(slider->minValue, slider->maxValue, share));
        slider->SetActive(bar->Owner().ActiveSelf());
    }
}

}  // namespace Ovlo
