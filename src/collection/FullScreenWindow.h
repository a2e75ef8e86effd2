#pragma once

#include "ui/WindowBase.h"

namespace Ovlo {

/// What the album and the present box share: they stand in for the field, and leave by reloading
/// it, so that the footer's marks are right when they have gone.
class FullScreenWindow : public WindowBase {
public:
    void OnBackButton() override;

protected:
    static void ShowField(bool isShown);
    static void ShowHeader(bool isShown);

    void OnCloseAniEnd() override;
};

}  // namespace Ovlo
