#pragma once

namespace Ovlo::Server {

enum class Kind {
    None = 0,
    Gold = 100,
    Coin = 110,
    Goods = 200,
    Material = 210,
    Treasure = 220,
    Area = 230,
};

constexpr int COIN_ID = 1;
constexpr int PAID_GOLD_ID = 1;
constexpr int FREE_GOLD_ID = 2;
/// In a price: both halves of the gold count.
constexpr int ANY_GOLD_ID = 3;

/// An amount of something that can be held, given or charged.
struct Object {
    Kind kind = Kind::None;
    int id = 0;
    int count = 0;

    bool IsSameThing(const Object& other) const { return kind == other.kind && id == other.id; }
    bool IsMoney() const { return kind == Kind::Coin || kind == Kind::Gold; }
    Object Times(int factor) const { return {kind, id, count * factor}; }
};

constexpr Object Coins(int count) {
    return {Kind::Coin, COIN_ID, count};
}
constexpr Object FreeGold(int count) {
    return {Kind::Gold, FREE_GOLD_ID, count};
}

}  // namespace Ovlo::Server
