#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "ui/widgets/ButtonExtension.h"

namespace Ovlo {

/// Base of all that can be tapped on the field. The same finger pans the camera, so it tells a tap
/// from a drag.
class TapUIHandler : public Component,
                     public IPointerDownHandler,
                     public IPointerClickHandler,
                     public ITutorialPointerClickHander {
public:
    void OnPointerDown(const PointerEvent& event) override { TapPosition = event.pressPosition; }
    void OnPointerClick(const PointerEvent& event) override;
    void OnTutorialPointerClick(const PointerEvent&) override { OnTapEvent(); }
    virtual void OnTapEvent() {}

protected:
    /// The `isDragNum` of large targets: tables, slots, goods and visitors.
    static constexpr int LOOSE_TAP = 10;

    /// How far, in pixels, the finger may move in a tap.
    int isDragNum = 5;

private:
    Vec2 TapPosition{0, 0};

    OVLO_DESCRIBE(TapUIHandler, (Component), isDragNum)
};

/// Reports taps on whatever its object covers, and leaves drags to the camera.
class TapSurface : public TapUIHandler {
public:
    void OnTapEvent() override { onTap.Invoke(); }

private:
    Event<> onTap;

    OVLO_DESCRIBE(TapSurface, (TapUIHandler), onTap)
};

}  // namespace Ovlo
