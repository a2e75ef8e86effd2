/*
 * Plays a phone against the server and checks what concerns the player as a whole: registration
 * and the tutorial, the daily bonus, moving to another device, the debug endpoints and the
 * ready-made players. Tests set up a state with Given and Arrange, send requests, move the clock
 * with Wait, and read the state back with User and Home. Ask is used where an answer is expected,
 * Send where the code of a refusal matters.
 */
#include "Harness.h"
#include "service/support/Text.h"

namespace Ovlo::Server {
namespace {

using ServerAccount = ServerTest;
using enum PlayerPreset;

// The step rises with the first success of each kind: 1 after registering, 2 after the name, 3
// after the birthday, 4 after placing goods and 6 after cooking. Refused requests in between must
// not move it.
TEST_F(ServerAccount, ANewPlayerStepsThroughTheTutorialToAFirstVisitor) {
    phone->contentVersion = "0.0.1";
    EXPECT_EQ(phone->Ask("user/register", {{"name", "あなた"}})["user_get_info"]["step"], 1);
    const Reply twice = phone->Send("user/register", {{"name", "あなた"}});
    EXPECT_EQ(twice.Code(), 30001);
    EXPECT_EQ(twice.envelope["retry"], 1);

    EXPECT_EQ(phone->Send("user/name/update", {{"name", ""}}).Code(), 29002);
    // Ten characters but eleven UTF-16 units, as the last one takes two. The name accepted below
    // has ten of either.
    EXPECT_EQ(phone->Send("user/name/update", {{"name", "あいうえおかきくけ𠮷"}}).Code(), 29002);
    EXPECT_EQ(phone->Send("user/name/update", {{"name", "a\nb"}}).Code(), 29001);
    // The quote and the dashes would end a string and start a comment in SQL, so the name must
    // come back unchanged.
    phone->Ask("user/name/update", {{"name", "');--あいうえお"}});
    EXPECT_EQ(User()["name"], "');--あいうえお");
    EXPECT_EQ(User()["step"], 2);

    const auto birthday = [&](int month, int day) {
        return phone->Send("user/birthday/update", {{"month", month}, {"day", day}});
    };
    EXPECT_EQ(birthday(4, 31).Code(), 31002);
    // 257 would pass for January if it were cut down to eight bits.
    EXPECT_EQ(birthday(257, 1).Code(), 31002);
    // Two zeros are accepted and leave the birthday empty. As no year is given, 29 February is
    // valid too.
    EXPECT_EQ(birthday(0, 0).payload["user_update_birthday"], "");
    EXPECT_EQ(birthday(2, 29).payload["user_update_birthday"], "02-29");
    EXPECT_EQ(User()["step"], 3);

    phone->Ask("goods/set", Placement(1, 3, 1));
    EXPECT_EQ(User()["step"], 4);

    // The token marks the request, so sending it again must return the first answer instead of
    // cooking a second dish.
    Json lastDish = Dish(1, 1);
    lastDish["token"] = "last";
    const Json cooked = phone->Ask("cooking/create", lastDish);
    EXPECT_EQ(cooked["cooking_create"]["cooking"]["end_date"], "2030-03-01 10:00:00");
    EXPECT_EQ(cooked["field_get_area_info"][2]["next_touch_action"], 1);
    EXPECT_EQ(User()["step"], 6);
    // The download is still to come, and must not stand in the way of this retry.
    EXPECT_EQ(phone->Ask("cooking/create", lastDish), cooked);
}

TEST_F(ServerAccount, TheLoginBonusComesOnceACalendarDay) {
    // Coins start at 0 so that the balance after the bonus equals the bonus itself.
    Given(Settled, {"login-day 1", "hold coin 0", "hold gold 0", "empty-post"});
    const Json first = Home();
    ASSERT_EQ(first["login_get_bonus"].size(), 2);
    EXPECT_EQ(first["login_get_bonus"][1]["effect_image"], "welcome.png");
    EXPECT_EQ(first["news_get_popup"], true);
    EXPECT_EQ(first["user_get_info"]["coin"],
              first["login_get_bonus"][0]["bonus_object_list"][0]["obj_value"]);
    EXPECT_EQ(first["present_get_footer_badge"], 2);

    // Wait counts minutes. From 09:00, 899 of them lead to 23:59, where there is no new bonus; one
    // more reaches midnight and the next calendar day.
    Wait(15 * 60 - 1);
    EXPECT_EQ(Home()["login_get_bonus"].size(), 0);
    Wait(1);
    const Json second = Home();
    EXPECT_EQ(second["login_get_bonus"].size(), 1);
    EXPECT_EQ(second["news_get_popup"], false);
    // Steps back to the day before and forward again: a day whose bonus was paid must not pay
    // twice because the clock moved.
    Wait(-1);
    Home();
    Wait(1);
    EXPECT_EQ(Home()["login_get_bonus"].size(), 0);
    Wait(10 * 24 * 60);
    EXPECT_GT(Home()["user_get_info"]["free_credit"], 0);
}

TEST_F(ServerAccount, ATransferMovesThePlayerAndLeavesNoSecretOnDisk) {
    Given(Settled, {"empty-post"});
    const Json userId = User()["crypted_user_id"];
    Device next(server->DeploymentFile(), "the-new-phone");
    const auto transfer = [&](const Json& id, const char* password) {
        return next.Send("transfer", {{"crypted_user_id", id}, {"code", password}});
    };
    // No password has been registered yet, and an empty one must not match that.
    EXPECT_EQ(transfer(userId, "").Code(), 27001);
    EXPECT_EQ(phone->Send("transfer/register", {{"code", "short12"}}).Code(), 27101);
    // The second password replaces the first, which is refused below. Registering twice still
    // brings only one present.
    phone->Ask("transfer/register", {{"code", "Former123"}});
    phone->Ask("transfer/register", {{"code", "Secret123"}});
    EXPECT_EQ(Presents().size(), 1);

    EXPECT_EQ(transfer(userId, "Former123").Code(), 27001);
    EXPECT_EQ(transfer("' OR 1=1 --", "Secret123").Code(), 27001);
    const Json user = User();
    EXPECT_EQ(transfer(userId, "Secret123").payload["user_get_info"], user);
    // The new phone may repeat its transfer, as it would after losing the answer. The old phone is
    // shut out from then on.
    EXPECT_EQ(transfer(userId, "Secret123").payload["transfer_run"], true);
    EXPECT_EQ(phone->Send("home/reload").Code(), 27003);
    next.Ask("home/reload");

    // Searches the raw bytes of the server's files for the password and both device ids, none of
    // which may be stored as plain text.
    for (const auto& file : std::filesystem::directory_iterator(options.data)) {
        const std::string bytes = ReadFile(file).value();
        for (const std::string& secret : {std::string("Secret123"), phone->id, next.id}) {
            EXPECT_EQ(bytes.find(secret), std::string::npos) << file;
        }
    }
}

TEST_F(ServerAccount, DebugEndpointsMoveOnePlayersClockAndPurse) {
    options.debugEndpoints = true;
    // The server has to start again to take up the changed option.
    Restart();
    Given(Settled);
    EXPECT_EQ(phone->Send("debug/user/time/update", {{"change_time", -1}}).Code(), 89000);
    // 1440 minutes are one day, so a login bonus is due. The other device below still gets the old
    // time, as the shift belongs to one player.
    const Reply skipped = phone->Send("debug/user/time/update", {{"change_time", 1440}});
    EXPECT_EQ(skipped.envelope["server_date_time"], "2030-03-02 09:00:00");
    EXPECT_EQ(Home()["login_get_bonus"].size(), 1);
    EXPECT_EQ(Device(server->DeploymentFile(), "other")
                  .Send("app/public/check")
                  .envelope["server_date_time"],
              "2030-03-01 09:00:00");

    const auto grant = [&](int coin) {
        return phone->Ask("debug/user/coin/update", {{"coin", coin}})["user_get_info"]["coin"];
    };
    // The purse stays between 0 and 999,999: the largest 32-bit number must stop at the top
    // instead of overflowing, and a large negative one at the bottom.
    EXPECT_EQ(grant(2'147'483'647), 999'999);
    EXPECT_EQ(grant(-2'000'000), 0);
}

TEST_F(ServerAccount, ReadyMadePlayersAreWhatScriptsExpect) {
    Given(Settled);
    const Json settled = Home();
    EXPECT_EQ(settled["login_get_bonus"].size(), 0);
    EXPECT_EQ(settled["news_get_popup"], false);
    EXPECT_EQ(settled["guide_get_history"], Json({1, 2, 3, 4, 5, 6}));
    EXPECT_NE(settled["field_get_area_info"][0]["chara_id"], 0);
    // Lines for Arrange that must be refused, among them an empty one, an unknown word and one
    // with a number too many.
    for (const char* bad : {"", "dance", "hold material 99", "visitor 2 1001", "place 1 5",
                            "hold coin 1 2", "dish 3 1"}) {
        EXPECT_THROW(Arrange(bad), std::invalid_argument) << bad;
    }

    Given(Rich);
    const Json rich = Home();
    EXPECT_EQ(rich["present_get_footer_badge"], 100);
    // Where yields null if no entry has the given value. So no area is closed, without goods or
    // without a visitor, and no cooking place is empty.
    EXPECT_EQ(Where(rich["field_get_area_info"], "is_open", false), nullptr);
    EXPECT_EQ(Where(rich["field_get_area_info"], "goods_id", 0), nullptr);
    EXPECT_EQ(Where(rich["field_get_area_info"], "chara_id", 0), nullptr);
    EXPECT_EQ(Where(rich["field_get_cooking_info"], "recipe_id", 0), nullptr);
}

}  // namespace
}  // namespace Ovlo::Server
