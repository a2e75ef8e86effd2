/*
 * Turns one-line text commands into direct changes of a player's state, and builds two ready-made
 * situations from the same helpers. Stage takes the first word of a command, looks it up in a
 * table and calls the handler found there. The handler reads its arguments from the same word
 * reader, so the order of its reads is the syntax of the command. Bad words and unknown ids end in
 * std::invalid_argument. Where a change depends on another, such as goods on an open area, the
 * helpers make the earlier one first.
 */
#include "service/rules/Staging.h"

#include <fmt/format.h>

#include <map>
#include <sstream>

#include "service/rules/Account.h"
#include "service/rules/Field.h"
#include "service/rules/Holdings.h"
#include "service/rules/Post.h"
#include "service/rules/Shop.h"
#include "service/rules/Visits.h"
#include "service/support/Text.h"

namespace Ovlo::Server {
namespace {

constexpr const char* SETTLED_NAME = "ひなた";
constexpr const char* PRESENT_TITLE = "うんえいからの おくりもの";
constexpr int RED_CHAIR = 1;
constexpr int RICH_COINS = 50'000;
constexpr int RICH_GOLD = 500;

/// The words of a command, taken from left to right.
class Words {
public:
    explicit Words(const std::string& command) : m_Stream(command) {}

    // Skips blanks before looking for the end, so that a trailing space does not count as another
    // word.
    bool HasMore() { return !(m_Stream >> std::ws).eof(); }

    std::string Word() {
        std::string word;
        if (!(m_Stream >> word)) {
            throw std::invalid_argument("a word is missing");
        }
        return word;
    }

    // The whole word has to be a number: "3x" fails in ParseInt, and "-1" parses but is turned
    // down here.
    int Number() {
        const std::string word = Word();
        const auto number = ParseInt(word);
        if (!number || *number < 0) {
            throw std::invalid_argument(fmt::format("\"{}\" is not a count or an id", word));
        }
        return *number;
    }

    // The fallback stands in only when the words have run out; a word that is there but is no
    // number still throws.
    int NumberOr(int otherwise) { return HasMore() ? Number() : otherwise; }

    template <class T>
    T OneOf(const std::map<std::string, T>& choices) {
        const std::string word = Word();
        if (!choices.contains(word)) {
            throw std::invalid_argument(fmt::format("\"{}\" is not known here", word));
        }
        return choices.at(word);
    }

private:
    std::istringstream m_Stream;
};

// Turns a lookup that found nothing into the error that Stage promises, so handlers can use the
// result as a reference without a check of their own.
template <class T>
T& Existing(T* found) {
    if (!found) {
        throw std::invalid_argument("no such area, field or id");
    }
    return *found;
}

/// "coin 30", "gold 2" or "material 9 3".
Object ReadObject(const Game& game, Words& words) {
    Object object = words.OneOf<Object>({{"coin", Coins(0)},
                                         {"gold", FreeGold(0)},
                                         {"paid-gold", {Kind::Gold, PAID_GOLD_ID}},
                                         {"goods", {Kind::Goods}},
                                         {"material", {Kind::Material}},
                                         {"treasure", {Kind::Treasure}}});
    // Money already carries its id from the table above, so its next word is the count. Everything
    // else names an id first: "material 9 3" gives id 9 and count 3, while "coin 30" goes straight
    // to count 30.
    if (!object.IsMoney()) {
        object.id = words.Number();
        Existing(game.master.FindThing(object));
    }
    object.count = words.NumberOr(1);
    return object;
}

// The slot is opened and the goods are put among the player's holdings before PlaceGoods runs, so
// a command may name an area or goods the player did not have.
void Furnish(const Game& game, Slot& slot, int goods) {
    OpenSlot(game.player, slot);
    SetHeld(game.player, {Kind::Goods, goods, 1});
    PlaceGoods(game, slot, goods);
}

// Empties the target slot and also any other slot where this character sits, so that nobody is in
// two places at once. Those sent home leave no presents, and the seating counts as a visit like
// any other, because it goes through Arrive.
void Seat(const Game& game, Slot& slot, const Character& chara) {
    for (Slot& other : game.player.slots) {
        if (&other == &slot || other.visit.chara == chara.id) {
            SendHome(other);
        }
    }
    Arrive(game, slot, chara, game.player.random.Fork());
}

/// Goods that suit only one field go first, so that all of them find a place.
void FurnishEverySlot(const Game& game) {
    // A working copy: goods are struck off as they are placed, so one kind never goes to two
    // slots.
    std::vector<Goods> spare = game.master.goods;
    std::ranges::stable_partition(spare, [](const Goods& goods) { return goods.field != 0; });
    std::erase_if(spare, [&](const Goods& goods) {
        return HasEverHeld(game.player, {Kind::Goods, goods.id});
    });
    for (Slot& slot : game.player.slots) {
        const auto goods =
            std::ranges::find_if(spare, [&](const Goods& g) { return g.Fits(slot.field); });
        // Slots that have goods keep them, and a slot that nothing left over fits stays empty.
        if (slot.goods == 0 && goods != spare.end()) {
            Furnish(game, slot, goods->id);
            spare.erase(goods);
        }
    }
}

void FillPost(const Game& game) {
    Random& random = game.player.random;
    const Tuning& tuning = game.master.tuning;
    // The loop ends only when the list has grown to presentsShown, so it relies on SendFromChara
    // adding to that list. A post that is full already gets nothing.
    while (std::ssize(game.player.presents) < tuning.presentsShown) {
        const Character& chara = random.Pick(game.master.characters);
        SendFromChara(game, chara.id,
                      {fmt::format(fmt::runtime(tuning.giftTitle), chara.name),
                       {Kind::Material, random.Pick(chara.gifts), 1}});
    }
}

void Hold(const Game& game, Words& words) {
    const Object object = ReadObject(game, words);
    SetHeld(game.player, object);
    // A treasure's id is the id of its character. Marking it as sent keeps Depart from sending the
    // same treasure again at a later visit.
    if (object.kind == Kind::Treasure) {
        game.player.friends[object.id].treasureSent = true;
    }
}

// A treasure comes from its character and is marked as sent, just as Depart does it; everything
// else comes from the staff under one fixed title.
void SendPresent(const Game& game, Words& words) {
    const Object object = ReadObject(game, words);
    if (object.kind != Kind::Treasure) {
        SendFromStaff(game, StaffIcon::Letter, {PRESENT_TITLE, object});
        return;
    }
    const Character& chara = Existing(game.master.characters.Find(object.id));
    game.player.friends[chara.id].treasureSent = true;
    SendFromChara(
        game, chara.id,
        {fmt::format(fmt::runtime(game.master.tuning.treasureTitle), chara.name), object});
}

void PlaceOrClear(const Game& game, Words& words) {
    Slot& slot = Existing(FindSlot(game.player, words.Number()));
    // Goods 0 means clearing: "place 3 0" empties area 3, "place 3 12" puts goods 12 there.
    if (const int goods = words.Number(); goods != 0) {
        Furnish(game, slot, goods);
    } else {
        ClearSlot(slot);
    }
}

/// Unlike cooking, this brings nobody before the next cycle.
void SetDish(const Game& game, Words& words) {
    Table& table = Existing(FindTable(game.player, words.Number()));
    const int recipe = words.Number();
    // Recipe 0 takes the dish away by moving its end to time 0 and leaving the rest to CatchUp,
    // instead of resetting the table's fields here.
    if (recipe == 0) {
        table.endsAt = 0;
        CatchUp(game);
        return;
    }
    Serve(game, table, Existing(game.master.recipes.Find(recipe)));
    // DrawVisitors raises this once a cycle, so 1 counts the first cycle as done without running
    // it.
    table.draws = 1;
    table.open = true;
}

// Reads slot, character and then, if given, action, question id and bonus count. "visitor 2 5
// question 7 40" seats character 5 in slot 2 with question 7 and a bonus of 40; "visitor 2 0"
// sends the visitor home.
void SetVisitor(const Game& game, Words& words) {
    Slot& slot = Existing(FindSlot(game.player, words.Number()));
    const int chara = words.Number();
    if (chara == 0) {
        SendHome(slot);
        return;
    }
    if (slot.goods == 0) {
        throw std::invalid_argument("the area has no goods");
    }
    // Seating comes first because Arrive plans a first touch of its own, which the remaining words
    // then override. The bonus keeps its planned kind; only its count can be replaced.
    Seat(game, slot, Existing(game.master.characters.Find(chara)));
    if (!words.HasMore()) {
        return;
    }
    Visit& visit = slot.visit;
    visit.action = words.OneOf<TouchAction>({{"message", TouchAction::Message},
                                             {"coin", TouchAction::Coin},
                                             {"question", TouchAction::Question},
                                             {"nothing", TouchAction::Nothing}});
    if (visit.action == TouchAction::Question) {
        visit.question = Existing(game.master.questions.Find(words.Number())).id;
    }
    visit.bonus.count = words.NumberOr(visit.bonus.count);
}

void SetAlbum(const Game& game, Words& words) {
    // The character is looked up before friends is indexed, since indexing creates an entry and an
    // unknown id must not leave one behind.
    Friend& known = game.player.friends[Existing(game.master.characters.Find(words.Number())).id];
    known.acquaintance = words.OneOf<Acquaintance>({{"stranger", Acquaintance::Stranger},
                                                    {"met", Acquaintance::Met},
                                                    {"unseen", Acquaintance::CameUnseen}});
    known.isNew = known.acquaintance != Acquaintance::Stranger;
    // Without a count, the visits follow from the acquaintance: "met" gives 1, "stranger" gives 0,
    // and "met 6" gives 6.
    known.visits = words.NumberOr(known.isNew ? 1 : 0);
}

void SetLoginDay(const Game& game, Words& words) {
    // Stored one short, so that the next login makes up the day asked for: 5 is kept as 4, and
    // both 0 and 1 are kept as 0.
    game.player.loginDays = std::max(words.Number(), 1) - 1;
    game.player.loginAt = 0;
    std::erase_if(game.player.presents, [](const Present& p) { return p.NeedsVideo(); });
}

void SetSecretShop(const Game& game, Words& words) {
    // This does nothing for a shop that is open already, so the end time is written afterwards in
    // either case. Zero minutes store 0 instead of a time counted from now.
    OpenSecretShop(game);
    const int minutes = words.Number();
    game.player.secretShopUntil = minutes == 0 ? 0 : game.now + minutes * MINUTE;
}

using Command = void (*)(const Game&, Words&);

// All handlers share one signature, so captureless lambdas can stand beside functions. Those that
// take no arguments leave extra words unread, which Stage then reports.
const std::map<std::string, Command> COMMANDS{
    {"hold", Hold},
    {"present", SendPresent},
    {"video-present", [](const Game& game, Words&) { SendVideoPresent(game); }},
    {"empty-post", [](const Game& game, Words&) { game.player.presents.clear(); }},
    {"open",
     [](const Game& game, Words& words) {
         OpenSlot(game.player, Existing(FindSlot(game.player, words.Number())));
     }},
    {"place", PlaceOrClear},
    {"dish", SetDish},
    {"visitor", SetVisitor},
    {"album", SetAlbum},
    {"login-day", SetLoginDay},
    {"secret-shop", SetSecretShop},
    {"rice-balls", [](const Game& game, Words& words) { game.player.riceBalls = words.Number(); }},
    {"forget-guides", [](const Game& game, Words&) { game.player.guides.clear(); }},
    {"step",
     [](const Game& game, Words& words) { game.player.step = TutorialStep{words.Number()}; }},
    {"name", [](const Game& game, Words& words) { SetName(game.player, words.Word()); }},
    {"password", [](const Game& game, Words& words) { SetPassword(game, words.Word()); }},
};

}  // namespace

void Settle(const Game& game) {
    SetName(game.player, SETTLED_NAME);
    PlaceGoods(game, game.player.slots.front(), RED_CHAIR);
    Cook(game, INDOOR, RICE_BALL);
    // Cooking can bring visitors at once; this records them as met, as if the player had seen the
    // field.
    MarkVisitorsShown(game.player);
    LogIn(game);
    for (int guide = 1; guide <= GUIDE_COUNT; ++guide) {
        game.player.guides.insert(guide);
    }
}

void Enrich(const Game& game) {
    Player& player = game.player;
    SetHeld(player, Coins(RICH_COINS));
    SetHeld(player, FreeGold(RICH_GOLD));
    FurnishEverySlot(game);
    Serve(game, *FindTable(player, OUTDOOR), game.master.recipes.back());

    // Forgetting all friends first makes each seating below a first visit: Arrive sets visits to 1
    // and CameUnseen, and MarkVisitorsShown then turns that into Met. It has to stay ahead of the
    // loop.
    player.friends.clear();
    // Pairs slots and characters by position and stops at the shorter list. As the characters
    // differ, a later seating does not push out an earlier one.
    for (std::size_t i = 0; i < player.slots.size() && i < game.master.characters.size(); ++i) {
        Seat(game, player.slots[i], game.master.characters[i]);
    }
    MarkVisitorsShown(player);
    FillPost(game);
}

void Stage(const Game& game, const std::string& command) {
    try {
        Words words(command);
        words.OneOf(COMMANDS)(game, words);
        // Checked after the handler, since only the handler knows how many words it takes.
        if (words.HasMore()) {
            throw std::invalid_argument("too many words");
        }
    } catch (const Refusal& refusal) {
        // A refusal by the game's rules is passed on as the same exception type as a bad command,
        // with its code kept in the text.
        throw std::invalid_argument(
            fmt::format("the rules forbid it (error {})", static_cast<int>(refusal.code)));
    }
}

}  // namespace Ovlo::Server
