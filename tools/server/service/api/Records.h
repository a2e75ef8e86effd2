#pragma once

#include <vector>

#include "service/api/Params.h"
#include "service/rules/Account.h"
#include "service/rules/Game.h"
#include "service/rules/Shop.h"

/// The parts of which answers are made, with the keys that the game reads.
namespace Ovlo::Server::Records {

Json Items(const std::vector<Object>& objects);
/// The goods, materials and treasures held. Money is in `User`.
Json Holdings(const Player& player);
Json Holdings(const Player& player, Kind kind);
Json User(const Player& player);
Json LoginBonuses(const Game& game, const Login& login);

Json NextTouch(const Visit& visit);
Json Areas(const Player& player);
Json Dish(const Table& table);
Json Dishes(const Player& player);

Json ShopLines(const Game& game, const std::vector<int>& shops);
Json SecretShop(const Game& game);
Json Recipes(const Game& game);
Json Purchased(const Purchase& purchase);

Json Album(const Game& game);
Json PresentBox(const Game& game);
Json PresentHistory(const Player& player);

}  // namespace Ovlo::Server::Records
