#pragma once

#include "ui/widgets/NoGraphic.h"

namespace Ovlo {

/// An invisible area that hands a tap on to the nearest thing below it that takes guided taps,
/// through whatever blocks the screen. A tap that finds no such thing is not reported either.
class NoGraphicTutorialTouchSender : public NoGraphicTouchListener, public IClickRelay {
public:
    void OnPointerClick(const PointerEvent& event) override;

    OVLO_DESCRIBE(NoGraphicTutorialTouchSender, (NoGraphicTouchListener))
};

}  // namespace Ovlo
