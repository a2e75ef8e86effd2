#pragma once

#include <cstdint>
#include <optional>

#include "engine/widgets/Label.h"
#include "model/shop/ShopRecords.h"

/// What a shop line costs, and how that is shown.
namespace Ovlo::Prices {

/// How much the player holds of the line's currency, and of what it sells.
int Balance(const ShopGetObjectInfo& line);
int Held(const ShopGetObjectInfo& line);
std::int64_t Cost(const ShopGetObjectInfo& line, int count);
std::string CurrencyName(const ShopGetObjectInfo& line);

/// Gives the price its currency's colour and the image that currency's picture. For any other kind
/// of price it changes nothing, and returns false.
bool ShowCurrency(const ShopGetObjectInfo& line, Label& price, Image& image, const Sprite& coin,
                  const Sprite& gold);
/// What would be left after buying that many; a shortage stands out.
void ShowBalanceAfter(const ShopGetObjectInfo& line, int count, Label& label);

}  // namespace Ovlo::Prices
