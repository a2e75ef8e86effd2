#pragma once

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "service/rules/Object.h"
#include "service/support/Random.h"
#include "service/support/Time.h"

namespace Ovlo::Server {

constexpr int INDOOR = 1;
constexpr int OUTDOOR = 2;

enum class TutorialStep { Registered = 1, Named = 2, BirthdayTold = 3, GoodsPlaced = 4, Done = 6 };

enum class TouchAction { None = 0, Message = 1, Coin = 2, Question = 3, Nothing = 4 };

/// A character's stay on a slot; there is none while `chara` is 0.
struct Visit {
    int chara = 0;
    Time leavesAt = 0;
    bool shown = false;
    int touches = 0;
    Time touchedAt = 0;
    /// What the next tap does and pays.
    TouchAction action = TouchAction::None;
    int question = 0;
    Object bonus;
    Random random;
};

/// A goods slot: its goods, and the visit that it hosts.
struct Slot {
    int area = 0;
    int field = 0;
    bool open = false;
    int goods = 0;
    Visit visit;
    /// A visitor who has left but is still on the player's screen, which changes only when the
    /// game asks for the field again.
    Visit lingering;
};

/// A field's dish space; it is bare while `recipe` is 0.
struct Table {
    int field = 0;
    bool open = false;
    int recipe = 0;
    Time setAt = 0;
    Time endsAt = 0;
    int draws = 0;
    /// Nobody has come for this dish yet, so the next draw cannot fail.
    bool owesVisitor = false;
    Random random;
};

enum class Acquaintance { Stranger = 0, Met = 1, CameUnseen = 2 };

/// What the album knows of one character: whether the player has met it, its visits and its
/// treasure.
struct Friend {
    Acquaintance acquaintance = Acquaintance::Stranger;
    int visits = 0;
    bool isNew = false;
    bool treasureSent = false;
    bool isTreasureNew = false;
};

enum class SenderKind { Staff = 1, Chara = 2 };
enum class StaffIcon { Letter = 1, Video = 2, Gift = 3 };

/// A present in the player's post box, or one received already.
struct Present {
    int id = 0;
    std::string title;
    SenderKind fromKind = SenderKind::Staff;
    /// A `StaffIcon` or a character.
    int fromId = 0;
    Object object;
    Time sentAt = 0;
    Time expiresAt = 0;
    Time receivedAt = 0;

    bool NeedsVideo() const {
        return fromKind == SenderKind::Staff && fromId == static_cast<int>(StaffIcon::Video);
    }
};

/// An offer is new until it is opened; its tab is new until the tab has been opened with it inside.
struct NewMarks {
    std::set<int> opened;
    std::set<int> announced;
};

/// Everything the service knows about one player.
struct Player {
    int id = 0;
    std::string publicId;
    std::string name;
    std::string birthday;
    TutorialStep step = TutorialStep::Registered;
    int termsVersion = 0;
    /// The transfer password, salted and hashed; empty if there is none.
    std::string password;
    /// How far the debug endpoint has moved this player's clock.
    Time clockOffset = 0;
    Random random;

    Time loginAt = 0;
    int loginDays = 0;
    std::set<int> guides;

    /// In order of arrival. A used-up material stays, with a count of 0.
    std::vector<Object> holdings;
    std::vector<Slot> slots;
    std::vector<Table> tables;
    int riceBalls = 0;
    std::map<int, Friend> friends;

    int lastPresentId = 0;
    /// Both newest first.
    std::vector<Present> presents;
    std::vector<Present> received;

    NewMarks lineMarks;
    NewMarks recipeMarks;
    /// The recipes that have been cooked at least once.
    std::set<int> cooked;
    Time secretShopUntil = 0;
    /// By shop line, since the secret shop last opened.
    std::map<int, int> secretShopSold;

    bool HasFinishedTutorial() const { return step >= TutorialStep::Done; }
    void Reach(TutorialStep reached) { step = std::max(step, reached); }
};

}  // namespace Ovlo::Server
