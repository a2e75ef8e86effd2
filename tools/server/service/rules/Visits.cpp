/*
 * Runs a visit from arrival to departure. DrawVisitors fills free slots by chance, Arrive starts a
 * visit and plans its first touch, TouchVisitor pays for that touch and plans the next, and Depart
 * clears the slot and sends presents. A slot holds two visits: the current one, and a lingering
 * one that has left although the player was shown it. Each visit carries its own random sequence,
 * so tapping does not shift the draws of the table.
 */
#include "service/rules/Visits.h"

#include <fmt/format.h>

#include <utility>

#include "service/rules/Holdings.h"
#include "service/rules/Post.h"

namespace Ovlo::Server {
namespace {

constexpr int VIDEO_FACTOR = 2;

bool IsVisiting(const Player& player, int chara) {
    return std::ranges::any_of(player.slots,
                               [&](const Slot& slot) { return slot.visit.chara == chara; });
}

int Weight(const Game& game, const Character& chara, const Slot& slot, const Table& table) {
    // Looks at the slots of both this field and others, so a character is never drawn while
    // sitting anywhere.
    if (IsVisiting(game.player, chara.id)) {
        return 0;
    }
    const Tuning& tuning = game.master.tuning;
    // The two factors multiply: a weight of 10 with factors 3 and 2 becomes 60 when both goods and
    // dish are favourites.
    return chara.weight * (chara.favouriteGoods == slot.goods ? tuning.favouriteGoodsFactor : 1) *
           (chara.favouriteRecipe == table.recipe ? tuning.favouriteDishFactor : 1);
}

/// Null when everyone is here already.
const Character* DrawCharacter(const Game& game, const Slot& slot, Table& table) {
    const Character* drawn = nullptr;
    int total = 0;
    for (const Character& chara : game.master.characters) {
        const int weight = Weight(game, chara, slot, table);
        total += weight;
        // A weighted draw in one pass: each candidate replaces the previous one with the chance
        // weight / total so far. With weights 2, 3 and 5, the second wins by 3 in 5 and the third
        // by 5 in 10, which leaves 2, 3 and 5 in 10. The test for 0 must come first, because
        // Between(1, 0) would divide by zero.
        if (weight > 0 && table.random.Between(1, total) <= weight) {
            drawn = &chara;
        }
    }
    return drawn;
}

void PlanNoTouch(Visit& visit) {
    visit.action = TouchAction::Nothing;
    visit.question = 0;
    visit.bonus = {};
}

void PlanNextTouch(const Master& master, Visit& visit) {
    const Character& chara = master.characters.Get(visit.chara);
    PlanNoTouch(visit);
    // A character with 3 touches gives a message, then two questions or coins, and then nothing.
    if (visit.touches >= chara.touches) {
        return;
    }
    // Drawn before the kind of touch is chosen, even if gold replaces it below. Moving this draw
    // would change what a saved sequence yields.
    visit.bonus = Coins(visit.random.Between(chara.coins.least, chara.coins.most));
    if (visit.touches == 0) {
        visit.action = TouchAction::Message;
    } else if (visit.random.Chance(master.tuning.questionChance)) {
        visit.action = TouchAction::Question;
        visit.question = visit.random.Pick(master.questions).id;
    } else {
        visit.action = TouchAction::Coin;
        if (visit.random.Chance(master.tuning.goldChance)) {
            visit.bonus = FreeGold(1);
        }
    }
}

// Only a message may be doubled by a video. An answer has to name the question that was asked and
// a choice counted from 1, and a visit with nothing planned accepts no tap.
bool Suits(const Game& game, const Visit& visit, const Touch& touch) {
    switch (visit.action) {
    case TouchAction::Message:
        return touch.question == 0;
    case TouchAction::Coin:
        return touch.question == 0 && !touch.withVideo;
    case TouchAction::Question:
        return touch.question == visit.question && !touch.withVideo && touch.choice >= 1 &&
               touch.choice <= game.master.questions.Get(visit.question).choices;
    default:
        return false;
    }
}

}  // namespace

void DrawVisitors(const Game& game, Table& table) {
    ++table.draws;
    std::vector<Slot*> seats;
    for (Slot& slot : game.player.slots) {
        if (slot.field == table.field && slot.goods != 0 && slot.visit.chara == 0) {
            seats.push_back(&slot);
        }
    }
    // An owed visitor gets one seat chosen in advance, which skips the roll below. If no seat is
    // free, the debt stays for a later cycle.
    const Slot* certain = table.owesVisitor && !seats.empty() ? table.random.Pick(seats) : nullptr;
    for (Slot* slot : seats) {
        if (slot != certain && !table.random.Chance(game.master.tuning.visitChance)) {
            continue;
        }
        if (const Character* chara = DrawCharacter(game, *slot, table)) {
            // Fills the slot at once, so that the next seat's draw no longer finds this character.
            Arrive(game, *slot, *chara, table.random.Fork());
            table.owesVisitor = false;
        }
    }
}

void Arrive(const Game& game, Slot& slot, const Character& chara, Random random) {
    slot.visit = {};
    slot.visit.chara = chara.id;
    slot.visit.leavesAt = game.now + chara.minutes * MINUTE;
    slot.visit.random = random;
    // Needs the character and the random sequence set above, as it reads both.
    PlanNextTouch(game.master, slot.visit);

    Friend& known = game.player.friends[chara.id];
    ++known.visits;
    // Only strangers change here, so someone already met does not fall back to unseen.
    if (known.acquaintance == Acquaintance::Stranger) {
        known.acquaintance = Acquaintance::CameUnseen;
        known.isNew = true;
    }
}

// Expects a slot with a visit. The visit is moved out first, and it lingers only if the player was
// shown it and may still tap it.
void Depart(const Game& game, Slot& slot) {
    Visit visit = std::exchange(slot.visit, {});
    if (visit.shown) {
        slot.lingering = visit;
    }
    const Character& chara = game.master.characters.Get(visit.chara);
    const Tuning& tuning = game.master.tuning;
    const auto send = [&](const std::string& title, const Object& object) {
        SendFromChara(game, chara.id, {fmt::format(fmt::runtime(title), chara.name), object});
    };

    if (visit.random.Chance(chara.giftRate)) {
        send(tuning.giftTitle,
             {Kind::Material, visit.random.Pick(chara.gifts),
              visit.random.Between(tuning.giftCount.least, tuning.giftCount.most)});
    }
    Friend& known = game.player.friends[chara.id];
    // Visits are counted on arrival, so with treasureVisit 5 the treasure comes as the fifth visit
    // ends. The flag keeps it to one.
    if (known.visits >= chara.treasureVisit && !known.treasureSent) {
        known.treasureSent = true;
        send(tuning.treasureTitle, {Kind::Treasure, chara.id, 1});
    }
}

void SendHome(Slot& slot) {
    slot.visit = {};
    slot.lingering = {};
}

void MarkVisitorsShown(Player& player) {
    for (Slot& slot : player.slots) {
        // The player is about to see the field as it is now, so taps on visitors who have left end
        // here.
        slot.lingering = {};
        if (slot.visit.chara == 0) {
            continue;
        }
        slot.visit.shown = true;
        Friend& known = player.friends[slot.visit.chara];
        if (known.acquaintance != Acquaintance::Met) {
            known.acquaintance = Acquaintance::Met;
            known.isNew = true;
        }
    }
}

const Visit& TouchVisitor(const Game& game, Slot& slot, const Touch& touch) {
    // The tap that a balloon has promised is honoured even if its visitor has left meanwhile.
    const bool hasLeft = slot.lingering.chara != 0;
    // The lingering visit goes first even if someone new sits in the slot.
    Visit& visit = hasLeft ? slot.lingering : slot.visit;
    Require(visit.chara == touch.chara && Suits(game, visit, touch), ErrorCode::Touch);
    const Time coolTime = game.master.characters.Get(visit.chara).coolMinutes * MINUTE;
    Require(game.now >= visit.touchedAt + coolTime, ErrorCode::Touch);

    Object bonus = visit.bonus;
    const Goods* goods = game.master.goods.Find(slot.goods);
    if (goods && bonus.kind == Kind::Coin) {
        // Added before doubling: 20 coins and a touch bonus of 5 make 50 with a video.
        bonus.count += goods->touchBonus;
    }
    Give(game, bonus.Times(touch.withVideo ? VIDEO_FACTOR : 1));

    ++visit.touches;
    visit.touchedAt = game.now;
    // A visitor who has left pays for one tap and plans no other.
    if (hasLeft) {
        PlanNoTouch(visit);
    } else {
        PlanNextTouch(game.master, visit);
    }
    // Refers into the slot, so a later change of that visit shows through it.
    return visit;
}

}  // namespace Ovlo::Server
