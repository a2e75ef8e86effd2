/*
 * Creates players, checks and stores what they enter about themselves, and handles logins. The
 * setters check their input with Require before they change the player, so a refused value leaves
 * the old one in place. LogIn pays the day's bonus at most once and returns what it paid for the
 * answer to show.
 */
#include "service/rules/Account.h"

#include <fmt/format.h>

#include <cctype>

#include "service/rules/Holdings.h"
#include "service/rules/Post.h"
#include "service/support/Crypto.h"

namespace Ovlo::Server {
namespace {

/// A player copies the id by hand, so it has no 0 and O, or 1 and I.
constexpr std::string_view PUBLIC_ID_ALPHABET = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
constexpr std::size_t PUBLIC_ID_LENGTH = 10;
constexpr Range NAME_LENGTH{1, 10};
constexpr Range PASSWORD_LENGTH{8, 16};

bool IsWithin(std::ptrdiff_t value, Range range) {
    return value >= range.least && value <= range.most;
}

/// As the game's input field counts. The text is valid UTF-8.
int Utf16Length(const std::string& text) {
    int length = 0;
    for (const unsigned char byte : text) {
        // Continuation bytes count 0, other bytes 1, and the first byte of a four-byte character
        // 2, as it needs a surrogate pair. A two-byte letter thus counts 1 and an emoji of four
        // bytes 2.
        const bool continues = (byte & 0xC0) == 0x80;
        const bool needsPair = byte >= 0xF0;
        length += (continues ? 0 : 1) + (needsPair ? 1 : 0);
    }
    return length;
}

void LayOutFields(const Tuning& tuning, Player& player) {
    // Areas are numbered from 1, indoor ones first. With 3 indoor and 2 outdoor areas, 1 to 3 are
    // indoor and open, while 4 and 5 are outdoor and closed.
    for (int area = 1; area <= tuning.indoorAreas + tuning.outdoorAreas; ++area) {
        Slot& slot = player.slots.emplace_back();
        slot.area = area;
        slot.field = area <= tuning.indoorAreas ? INDOOR : OUTDOOR;
        slot.open = slot.field == INDOOR;
    }
    for (const int field : {INDOOR, OUTDOOR}) {
        Table& table = player.tables.emplace_back();
        table.field = field;
        table.open = field == INDOOR;
    }
}

}  // namespace

Player NewPlayer(const Master& master, int id, std::uint64_t seed) {
    Player player;
    player.id = id;
    player.random = Random{Random{seed}.Next() + id}.Fork();
    while (player.publicId.size() < PUBLIC_ID_LENGTH) {
        // The public id is drawn from the player's own random stream, so changing its length or
        // alphabet also shifts every later draw.
        player.publicId += PUBLIC_ID_ALPHABET[player.random.Next() % PUBLIC_ID_ALPHABET.size()];
    }
    player.holdings = master.tuning.start;
    LayOutFields(master.tuning, player);
    return player;
}

void SetName(Player& player, const std::string& name) {
    Require(IsWithin(Utf16Length(name), NAME_LENGTH), ErrorCode::NameLength);
    // Bytes of multi-byte characters are 0x80 or above, so this rejects only ASCII control
    // characters.
    Require(std::ranges::none_of(name, [](unsigned char c) { return c < ' ' || c == 0x7F; }),
            ErrorCode::NameCharacters);
    player.name = name;
}

void SetBirthday(Player& player, int month, int day) {
    const bool isSecret = month == 0 && day == 0;
    Require(isSecret || IsDayOfYear(month, day), ErrorCode::Birthday);
    // Month 3 and day 7 are stored as "03-07", and a secret birthday as an empty string.
    player.birthday = isSecret ? "" : fmt::format("{:02}-{:02}", month, day);
}

void SetPassword(const Game& game, const std::string& password) {
    const auto isPlain = [](unsigned char c) { return c < 0x80 && std::isalnum(c); };
    Require(
        IsWithin(std::ssize(password), PASSWORD_LENGTH) && std::ranges::all_of(password, isPlain),
        ErrorCode::PasswordForm);
    // Must be asked before the new hash is stored, or the first password could not be told from a
    // change.
    if (game.player.password.empty()) {
        SendFromStaff(game, StaffIcon::Letter, game.master.tuning.transferGift);
    }
    game.player.password = Crypto::HashPassword(password);
}

Login LogIn(const Game& game) {
    Player& player = game.player;
    // Has to be worked out before loginAt moves forward on the next statement.
    const bool isNewDay = StartOfDay(game.now) > StartOfDay(player.loginAt);
    // Never backwards, or turning the clock to and fro would pay again and again.
    player.loginAt = std::max(player.loginAt, game.now);
    if (!isNewDay) {
        return {};
    }
    const Rows<LoginBonus>& bonuses = game.master.loginBonuses;
    // The bonuses repeat in a cycle: with 7 of them, loginDays 8 gives index 1. There must be at
    // least one. The count grows per day with a login, so missed days do not reset it.
    const Login login{player.loginDays == 0, &bonuses[player.loginDays % bonuses.size()]};
    ++player.loginDays;
    Give(game, login.bonus->object);
    SendVideoPresent(game);
    if (login.isFirst) {
        SendFromStaff(game, StaffIcon::Gift, game.master.tuning.welcomeGift);
    }
    return login;
}

}  // namespace Ovlo::Server
