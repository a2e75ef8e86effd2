#pragma once

#include "foundation/BaseData.h"

namespace Ovlo {

/// What the server last said about the video that goes with the rice ball.
struct VideoAdRiceBallData : BaseData {
    bool ad_get_cooking_release = false;
    bool ad_get_cooking_info = false;

    static void UpdateData(bool ad_get_cooking_info, bool ad_get_cooking_release);
    /// Whether cooking this dish plays a video first.
    static bool IsRiceBallVideoAd(int dishId);
    /// Whether this dish's recipe mentions the video.
    static bool ShowRiceBallVideoAdMessage(int dishId);
};

}  // namespace Ovlo
