#pragma once

#include "foundation/Delegates.h"

namespace Ovlo {

/// What a window is opened with. The two flags choose how it opens and closes: behind a fade to
/// black, with its pop-up animation, or (neither) at once.
struct WindowParameter {
    WindowParameter() = default;
    explicit WindowParameter(NoParameterDel onCloseAniEnd) : OnCloseAniEnd(onCloseAniEnd) {}
    explicit WindowParameter(std::same_as<bool> auto isPlayAnime)
        : IsPlayOpenCloseAnime(isPlayAnime) {}
    virtual ~WindowParameter() = default;

    bool IsPlayOpenCloseAnime = false;
    bool IsOpenCloseAniWithFade = false;
    /// The two open callbacks run at the first open only, the two close callbacks at every close.
    NoParameterDel OnOpen;
    NoParameterDel OnClose;
    NoParameterDel OnOpenAniEnd;
    NoParameterDel OnCloseAniEnd;
};

}  // namespace Ovlo
