#pragma once

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "service/rules/Object.h"

namespace Ovlo::Server {

/// A table's rows, in the order written.
template <class Row>
struct Rows : std::vector<Row> {
    const Row* Find(int id) const {
        const auto row = std::ranges::find(*this, id, &Row::id);
        return row == this->end() ? nullptr : &*row;
    }

    const Row& Get(int id) const {
        const Row* row = Find(id);
        if (!row) {
            throw std::out_of_range("no master row " + std::to_string(id));
        }
        return *row;
    }
};

/// The least and the most, both included.
struct Range {
    int least = 0;
    int most = 0;
};

/// Goods, a material or a treasure.
struct Thing {
    int id = 0;
    std::string name;
    std::string description;
    int limit = 0;
};

struct Goods : Thing {
    /// The one field it may stand on, or 0 for both.
    int field = 0;
    int touchBonus = 0;

    bool Fits(int fieldId) const { return field == 0 || field == fieldId; }
};

/// A dish lasts `cycles` draws of `cycleMinutes` each, and each draw may bring a visitor.
struct Recipe {
    int id = 0;
    std::string name;
    std::string description;
    int cycles = 0;
    int cycleMinutes = 0;
    std::vector<Object> ingredients;
};

/// A visitor, with its rows of CharacterInfo.yaml and ServiceVisitor.yaml.
struct Character {
    int id = 0;
    std::string name;
    int minutes = 0;
    int coolMinutes = 0;
    int touches = 0;
    int giftRate = 0;
    int treasureVisit = 0;
    int favouriteGoods = 0;
    int favouriteRecipe = 0;
    int weight = 0;
    Range coins;
    std::vector<int> gifts;
};

/// A visitor's question, and how many answers it offers.
struct Question {
    int id = 0;
    int choices = 0;
};

constexpr int AREA_SHOP = 1;
constexpr int GOODS_SHOP = 2;
constexpr int MATERIAL_SHOP = 3;

/// A line of a shop: what it sells, and at what price.
struct ShopLine {
    int id = 0;
    int shop = 0;
    Object object;
    Object price;
    /// A material that is on sale before the player has held it.
    bool basic = false;
    /// For each opening of the secret shop; 0 is endless.
    int stock = 0;
};

/// What one day of the login bonus gives, and the character who hands it over with `serif`.
struct LoginBonus {
    int id = 0;
    int chara = 0;
    Object object;
    std::string serif;
};

/// The words of an error dialog, by error code.
struct ErrorText {
    int id = 0;
    std::string title;
    std::string message;
};

/// A present that the service sends in its own name.
struct Gift {
    std::string title;
    Object object;
};

/// The numbers and words of Service.yaml, which explains them.
struct Tuning {
    std::vector<Object> start;
    int coinLimit = 0;
    int goldLimit = 0;
    int indoorAreas = 0;
    int outdoorAreas = 0;

    int visitChance = 0;
    int favouriteGoodsFactor = 0;
    int favouriteDishFactor = 0;
    int questionChance = 0;
    int goldChance = 0;
    Range giftCount;
    std::string giftTitle;
    std::string treasureTitle;

    int presentsShown = 0;
    int presentDays = 0;
    int secretShop = 0;
    int secretShopMinutes = 0;
    int riceBallsPerVideo = 0;

    std::string welcomeImage;
    std::string welcomeSerif;
    Gift welcomeGift;
    std::string videoTitle;
    Gift videoGift;
    std::string transferMessage;
    Gift transferGift;
};

/// The master tables, as far as the service needs them. Every id in them has been checked.
struct Master {
    Rows<Goods> goods;
    Rows<Thing> materials;
    Rows<Thing> treasures;
    Rows<Recipe> recipes;
    Rows<Character> characters;
    Rows<Question> questions;
    Rows<ShopLine> shopLines;
    Rows<LoginBonus> loginBonuses;
    Rows<ErrorText> errors;
    Tuning tuning;

    /// Null for money, areas and unknown ids.
    const Thing* FindThing(const Object& object) const;
    /// The most that a player may hold; 0 for something that does not exist.
    int Limit(const Object& object) const;
};

/// Throws at the first fault, naming the file and the row.
Master LoadMaster(const std::filesystem::path& folder);

}  // namespace Ovlo::Server
