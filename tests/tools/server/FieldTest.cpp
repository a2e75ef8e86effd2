/*
 * Checks the rules of the field, where goods attract visitors who pay for taps: where goods may
 * stand, which taps count and when, and how visits, the album and treasures go on while the player
 * is away. Tests arrange goods, dishes and visitors, then move time on, by minutes with Wait or by
 * seconds through `now`. The server works out the time that has passed when it is next asked, so
 * several tests compare one late look with many early ones, in outcome or in cost.
 */
#include <ctime>
#include <set>

#include "Harness.h"

namespace Ovlo::Server {
namespace {

using ServerField = ServerTest;
using enum PlayerPreset;

TEST_F(ServerField, GoodsStandOnceAndOnlyWhereTheyMay) {
    Given(Settled, {"hold goods 2", "hold goods 5", "visitor 1 2001"});
    // Placement takes field, area and goods. Each of these six breaks a rule and gets the same
    // code.
    for (const Json& refused : {Placement(1, 2, 3), Placement(1, 2, 5), Placement(2, 5, 5),
                                Placement(2, 2, 2), Placement(1, 9, 2), Placement(1, 2, 0)}) {
        EXPECT_EQ(phone->Send("goods/set", refused).Code(), 36000) << refused;
    }
    // Changing the goods under a visitor keeps the visitor there.
    const Json exchanged = phone->Ask("goods/set", Placement(1, 1, 2))["field_get_area_info"];
    EXPECT_EQ(exchanged[0]["chara_id"], 2001);

    // Goods 2 stand only once, so placing them in area 2 empties area 1, and its visitor leaves
    // with them.
    const Json moved = phone->Ask("goods/set", Placement(1, 2, 2))["field_get_area_info"];
    EXPECT_EQ(moved[0]["goods_id"], 0);
    EXPECT_EQ(moved[0]["chara_id"], 0);
    EXPECT_EQ(moved[1]["goods_id"], 2);

    phone->Ask("goods/set", Placement(1, 3, 1));
    phone->Ask("goods/reset", {{"field_id", 1}, {"area_id", 2}});
    EXPECT_EQ(Area(2)["goods_id"], 0);
    EXPECT_EQ(Area(3)["goods_id"], 1);
    // Without a field and an area, the reset clears what the reset of area 2 left standing.
    phone->Ask("goods/reset");
    EXPECT_EQ(Area(3)["goods_id"], 0);
}

TEST_F(ServerField, AVisitorPaysWhatItShowsAsOftenAndAsSoonAsItMay) {
    Given(Settled, {"place 1 4", "visitor 1 1001", "hold coin 0", "hold gold 0"});
    constexpr int CUSHION_BONUS = 5;
    int coins = 0;
    for (int tap = 0; tap < 5; ++tap) {
        const Json area = Area(1);
        // Only the first tap finds action 1, and it needs no wait. Each later one is refused after
        // 59 seconds and accepted after 60.
        EXPECT_EQ(area["next_touch_action"] == 1, tap == 0);
        if (tap > 0) {
            now += 59;
            EXPECT_EQ(phone->Send("touch/bonus", Tap(area)).Code(), 37000);
            now += 1;
        }
        if (area["next_touch_obj_kind"] == 110) {
            // The balloon shows the amount without the cushion's bonus, so 5 more are expected for
            // each payment of this kind.
            coins += area["next_touch_obj_value"].get<int>() + CUSHION_BONUS;
        }
        EXPECT_EQ(phone->Ask("touch/bonus", Tap(area))["user_get_info"]["coin"], coins);
    }
    // A full minute has passed, so the refusal below comes from the five taps being used up and
    // not from haste.
    Wait(1);
    EXPECT_EQ(Area(1)["next_touch_action"], 4);
    EXPECT_EQ(phone->Send("touch/bonus", Tap(Area(1))).Code(), 37000);
}

TEST_F(ServerField, ATapMustFitTheBalloonAndAVideoDoublesAMessage) {
    Given(Settled, {"visitor 1 1001 question 4 30", "hold coin 0"});
    const Json tap = Tap(Area(1));
    // Each round changes one field of a tap that is otherwise right, so every field must be
    // checked by itself. The unchanged tap is paid afterwards, which shows that the refusals cost
    // nothing.
    for (const auto& [key, value] : {std::pair{"chara_id", 1002},
                                     {"question_id", 5},
                                     {"question_kind", 3},
                                     {"question_kind", 0},
                                     {"area_id", 2}}) {
        Json wrong = tap;
        wrong[key] = value;
        EXPECT_EQ(phone->Send("touch/bonus", wrong).Code(), 37000) << wrong;
    }
    EXPECT_EQ(phone->Send("ad/touch/update", tap).Code(), 37000);
    EXPECT_EQ(phone->Ask("touch/bonus", tap)["user_get_info"]["coin"], 30);

    Arrange("visitor 1 1001 message 20");
    // The message is worth 20, doubled to 40; with the 30 from the question that makes 70.
    EXPECT_EQ(phone->Ask("ad/touch/update", Tap(Area(1)))["user_get_info"]["coin"], 70);
}

TEST_F(ServerField, AVisitorStillOnTheScreenHonoursItsBalloonOnce) {
    Given(Settled, {"visitor 1 1001 coin 25", "hold coin 0"});
    // Kept from before the wait, like a balloon still on the player's screen. Three hours later it
    // is paid once, and the same tap is refused after that.
    const Json tap = Tap(Area(1));
    Wait(180);
    const Json paid = phone->Ask("touch/bonus", tap);
    EXPECT_EQ(paid["user_get_info"]["coin"], 25);
    EXPECT_EQ(paid["touch_bonus"]["next_touch_action"], 4);
    Wait(10);
    EXPECT_EQ(phone->Send("touch/bonus", tap).Code(), 37000);
    EXPECT_EQ(Area(1)["chara_id"], 0);
}

TEST_F(ServerField, WhatHappensDoesNotDependOnHowOftenThePlayerLooks) {
    // Each run has a data folder of its own and starts at the same moment, so that only the number
    // of looks differs: 50 at 12 minutes apart, or a single one after 600.
    const auto play = [&](const char* data, int minutesBetweenLooks) {
        options.data = folder / data;
        Restart();
        const std::int64_t start = now;
        Given(Rich, {"empty-post", "dish 1 11"});
        for (int minute = 0; minute < 600; minute += minutesBetweenLooks) {
            Wait(minutesBetweenLooks);
            const Json field = phone->Ask("home/reload");
            std::set<int> present;
            for (const Json& area : field["field_get_area_info"]) {
                // An id of 0 is an empty area. For others, insert reports false if the same
                // visitor already stands somewhere else.
                EXPECT_TRUE(area["chara_id"] == 0 ||
                            present.insert(area["chara_id"].get<int>()).second);
            }
        }
        const Json outcome = Snapshot();
        // Turns the clock back for the next run, after the outcome has been taken.
        now = start;
        return outcome;
    };
    const Json watched = play("watched", 12);
    // Keeps the comparison from passing merely because nothing happened in either run.
    EXPECT_GT(watched.back().size(), 20);
    EXPECT_EQ(play("unwatched", 600), watched);
}

TEST_F(ServerField, AWeekAwayIsAnsweredAsFastAsAnHour) {
    // Processor time, and the best of several, so that a busy machine does not decide.
    const auto cost = [&](int minutes) {
        std::clock_t best = std::numeric_limits<std::clock_t>::max();
        for (int run = 0; run < 5; ++run) {
            Given(Settled);
            Wait(minutes);
            const std::clock_t start = std::clock();
            const Json field = phone->Ask("home/reload");
            best = std::min(best, std::clock() - start);
            // The dish is gone, which shows that the time away was really worked through.
            EXPECT_EQ(field["field_get_cooking_info"][0]["recipe_id"], 0);
        }
        return best;
    };
    const std::clock_t hour = cost(60);
    // A week is 168 hours, so a server that went through them one by one would be far over three
    // times the cost. Twenty years must stay within the same bound.
    EXPECT_LT(cost(7 * 24 * 60), 3 * hour);
    EXPECT_LT(cost(20 * 365 * 24 * 60), 3 * hour);
}

TEST_F(ServerField, FavouritesBringTheirVisitorMoreOften) {
    constexpr int TUXEDO = 1006;
    const auto visits = [&](const char* goods, const char* dish) {
        Given(Settled, {goods});
        for (int day = 0; day < 10; ++day) {
            // Serves a fresh dish each day, so that food does not run out over the ten days.
            Arrange(dish);
            Wait(24 * 60);
        }
        const Json album = phone->Ask("album/list")["album_get_list"];
        return Where(album, "chara_id", TUXEDO)["visit_count"].get<int>();
    };
    // Leaves a wide margin for chance: with 3 visits in the second case, the first needs at least
    // 12.
    EXPECT_GT(visits("place 1 7", "dish 1 12"), 2 * visits("place 1 3", "dish 1 11") + 5);
}

TEST_F(ServerField, AnUnseenVisitIsRecordedAndTheTreasureComesOnce) {
    // The dish and visitor are cleared so that only the arranged visits happen. The album starts
    // with 2 visits of a stranger.
    Given(Settled, {"dish 1 0", "visitor 1 0", "album 2001 stranger 2", "empty-post"});
    const auto entry = [&] {
        return Where(phone->Ask("album/list")["album_get_list"], "chara_id", 2001);
    };
    const auto visit = [&](bool isWatched) {
        Arrange("visitor 1 2001");
        if (isWatched) {
            // Asking for the area while the visitor is there is what makes the visit a seen one.
            Area(1);
        }
        Wait(15);
    };
    visit(false);
    EXPECT_EQ(entry()["status"], 2);
    EXPECT_EQ(Where(Presents(), "obj_kind", 220), nullptr);
    phone->Ask("album/update", {{"chara_id", 2001}, {"kind", 1}});
    EXPECT_EQ(entry()["is_new"], false);

    visit(true);
    EXPECT_EQ(entry()["status"], 1);
    EXPECT_EQ(entry()["is_new"], true);
    // A year later there is still exactly one present: the treasure has neither lapsed nor come
    // again.
    Wait(365 * 24 * 60);
    ASSERT_EQ(Presents().size(), 1);
    const Json receipt =
        phone->Ask("present/receive", {{"id", Presents()[0]["id"]}, {"is_all", false}});
    EXPECT_EQ(receipt["present_receive"]["receive_obj"], Json::array({Item(220, 2001, 1)}));
    EXPECT_EQ(entry()["is_treasure_new"], true);

    visit(true);
    // The 2 visits from the start and the 3 made here, of which the first went unseen but counts
    // as well.
    EXPECT_EQ(entry()["visit_count"], 5);
    EXPECT_EQ(Where(Presents(), "obj_kind", 220), nullptr);
}

}  // namespace
}  // namespace Ovlo::Server
