#pragma once

#include "engine/data/Describe.h"

// The numbers are those of the id tables in assets/sound/, and of the clips' events.

namespace Ovlo {

enum class BGM { None = 0, Title = 1, Shop = 2 };
OVLO_DESCRIBE_ENUM(BGM, None, Title, Shop)

enum class Jingle { JINGLE_001 = 2 };
OVLO_DESCRIBE_ENUM(Jingle, JINGLE_001)

enum class SE {
    // Buttons: three that agree, and three that decline.
    SE_001 = 1,
    SE_002,
    SE_003,
    SE_004,
    SE_005,
    SE_006,
    SE_007,
    SE_WinOpen = SE_007,
    SE_008,
    SE_WinClose = SE_008,
    /// A table is tapped.
    SE_009,
    /// A visitor's bonus appears.
    SE_010,
    SE_011,
    SE_CHARA_TOUCH = SE_011,
    SE_012,
    SE_GOOD_GOOD = SE_012,
    SE_016 = 16,
    SE_BUY = SE_016,
    SE_017,
    SE_RECIPE = SE_017,
    SE_018,
    SE_BREAKER = SE_018,
    SE_019,
    SE_GOODS_SETUP = SE_019,
    SE_020,
    SE_RECIPE_SETUP = SE_020,
    /// A page is swiped.
    SE_021,
    SE_022,
    SE_023,
    MAX
};
OVLO_DESCRIBE_ENUM(SE, SE_001, SE_002, SE_003, SE_004, SE_005, SE_006, SE_007, SE_WinOpen, SE_008,
                   SE_WinClose, SE_009, SE_010, SE_011, SE_CHARA_TOUCH, SE_012, SE_GOOD_GOOD,
                   SE_016, SE_BUY, SE_017, SE_RECIPE, SE_018, SE_BREAKER, SE_019, SE_GOODS_SETUP,
                   SE_020, SE_RECIPE_SETUP, SE_021, SE_022, SE_023, MAX)

}  // namespace Ovlo
