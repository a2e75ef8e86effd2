#pragma once

#include <optional>
#include <vector>

#include "service/rules/Game.h"

namespace Ovlo::Server {

/// The recipes' tab, numbered along with the shops' tabs.
constexpr int RECIPE_TAB = 0;
constexpr int SHOP_TABS[] = {RECIPE_TAB, GOODS_SHOP, MATERIAL_SHOP};

bool IsSecretShopOpen(const Game& game);
/// Does nothing while it is open already.
void OpenSecretShop(const Game& game);

/// What the shop shows this player now, sold-out lines included.
std::vector<const ShopLine*> Lineup(const Game& game, int shop);
/// How many more may be bought, if the line has a limit.
std::optional<int> Remaining(const Game& game, const ShopLine& line);

/// One line of a purchase, and how many of it.
struct Order {
    int line = 0;
    int count = 0;
};

/// The new totals of what was bought and of what was paid with.
struct Purchase {
    std::vector<Object> gained;
    std::vector<Object> spent;
};

Purchase Buy(const Game& game, int shop, const std::vector<Order>& orders);

bool IsNew(const Game& game, const ShopLine& line);
/// A recipe becomes new once all its materials can be had.
bool IsNew(const Game& game, const Recipe& recipe);
bool IsTabNew(const Game& game, int tab);
void MarkSeen(const Game& game, const std::vector<int>& lines, const std::vector<int>& recipes,
              const std::vector<int>& tabs);

}  // namespace Ovlo::Server
