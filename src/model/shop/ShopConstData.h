#pragma once

#include "engine/core/Math.h"
#include "engine/data/Describe.h"

namespace Ovlo {

/// A tab of the shop, or the kind of a purchase. `MAX` stands for none yet.
enum class ShopKind { MATERIAL = 0, GOODS = 1, RECIPE = 2, MAX = 4 };
OVLO_DESCRIBE_ENUM(ShopKind, MATERIAL, GOODS, RECIPE, MAX)

/// Where the shop was opened from, which decides where a cooked dish goes.
enum class ShopFromKind { DISH, SHOP_ICON, MAX };

namespace ShopConstData {

/// For what cannot be made now, and what is short.
constexpr Color SHOP_ICON_COLOR_GRAY{0.5f, 0.5f, 0.5f, 1};
constexpr Color SHOP_ICON_COLOR_RED{1, 0, 0, 1};
/// For the balance after a purchase.
constexpr Color COLOR_OVERAGE{125 / 255.f, 208 / 255.f, 234 / 255.f, 1};
constexpr Color COLOR_SHORTAGE{1, 0, 0, 1};
/// For prices, by currency.
constexpr Color COLOR_GOLD_HANA{207 / 255.f, 154 / 255.f, 47 / 255.f, 1};
constexpr Color COLOR_HANA{69 / 255.f, 54 / 255.f, 40 / 255.f, 1};

/// The dish icon and the name of what the player has yet to discover.
constexpr int SHOP_ICON_DISH_QUESTION_ID = 999;
constexpr char SHOP_ITEM_QUESTION_NAME[] = "????";

}  // namespace ShopConstData

}  // namespace Ovlo
