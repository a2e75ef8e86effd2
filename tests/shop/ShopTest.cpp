/*
 * Exercises the shop's buying models, its pricing of missing materials and its windows, then the
 * music of the shop screens in the running game. Tests store shop and master data and set what the
 * player holds before they make a model or open a window that depends on them. Window tests let
 * frames pass after opening a screen, then tap cells or read labels. The music tests play scripts
 * of taps instead and list the tunes that sound. Page turns matter in several tests, as one cell
 * object shows different entries in turn.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/text/Strings.h"
#include "foundation/DateUtils.h"
#include "model/master/MasterData.h"
#include "model/player/ItemManager.h"
#include "model/player/UserPrefs.h"
#include "shop/ShopCommonMethod.h"
#include "shop/buying/ShopPurchaseModel.h"
#include "shop/buying/ShopResultWindows.h"
#include "shop/inventory/InventoryWindow.h"
#include "shop/store/ShopWindow.h"
#include "support/PlayTest.h"
#include "support/WindowTest.h"

namespace Ovlo {
namespace {

constexpr int BREAD = int(FoodID::BREAD);
constexpr int PASTA = int(FoodID::PASTA);
constexpr int TOAST = int(CookID::TOAST);

class ShopTest : public WindowTest {
protected:
    ShopTest() { UserPrefs::Instance()->FinishTutorial(); }

    // Gives the line one number as both its own id and its material's, and a price in HANAMARU.
    // The condition flag must be set, since a line without it cannot cover a missing material.
    // Tests that want another kind of line change the fields afterwards.
    static std::shared_ptr<ShopGetObjectInfo> Line(int material, int price) {
        const auto line = std::make_shared<ShopGetObjectInfo>();
        line->id = line->obj_id = material;
        line->shop_id = int(ShopID::MATERIAL);
        line->obj_kind = int(ObjKind::MATERIAL);
        line->purchase_kind = int(ObjKind::HANAMARU);
        line->purchase_value = price;
        line->is_condition_enable = true;
        return line;
    }

    // The line pointers are shared with the stored shop, so a test that keeps its own list can
    // still watch or change the lines on sale.
    static void Sell(ShopLines lines, RecipeLines recipes = {}) {
        Store(std::make_shared<ShopInfos>(std::nullopt, std::nullopt, lines, recipes));
    }

    // Sets the count outright, so a later call replaces an earlier one and rows of a table do not
    // add up. Coins go in as HANAMARU with id 1.
    static void Hold(ObjKind kind, int id, int count) {
        ItemManager::Instance()->UpdateItemData(kind, id, count);
    }

    // Bread becomes the sole entry of the stored list, so any other material is unknown to the
    // master data afterwards. The inventory tests rest on that. The limit is how many the player
    // may hold.
    static void KnowBread(int limit) {
        Store(std::make_shared<MaterialMasterDataList>(
            std::vector<MaterialMasterData>{{BREAD, "パン", limit, ""}}));
    }

    /// Opens a screen, and returns its list of that name.
    template <class Screen>
    Ref<GameObject> OpenList(std::string_view list, ShopKind tab = ShopKind::MATERIAL) {
        // The tab travels in the parameter object, and a second of frames passes before the list
        // is looked up, so that its cells are there to be tapped.
        const Ref<Screen> screen = windows->Open<Screen>(std::make_shared<ShopWindowPara>(tab));
        RunFor(1);
        return screen->Owner().FindDescendant(list);
    }

    // Takes the child at index 1, not 0. The object stays the same when the page turns and is
    // filled with another entry.
    static Ref<GameObject> FirstCell(GameObject& list) {
        return list.FindDescendant("cellContent")->Child(1);
    }
};

TEST_F(ShopTest, ARecipeRowsTextsShareTheNamesBaseline) {
    const Ref<GameObject> window =
        Build("use: ui/shop/ShopPurchaseWindowRecipe", windows->CanvasDic(UICanvas::Front));
    const Ref<GameObject> row = window->FindDescendant("m_MaterialNode");
    // The row is switched on by hand, since no shop data fills this window.
    row->SetActive(true);
    // With and without the line about videos below the name.
    for (const bool hasVideoLine : {true, false}) {
        // Switching the line on or off can move the texts around it, so a frame has to run before
        // their positions are read.
        row->FindDescendant("m_VideoAdRiceBallText")->SetActive(hasVideoLine);
        Step();
        const float name = row->FindDescendant("materialName")->WorldPosition().y;
        EXPECT_FLOAT_EQ(row->FindDescendant("m_InfinityText")->WorldPosition().y, name)
            << hasVideoLine;
    }
}

// The count is held down by the 99 of a single purchase, the room left under the holding limit,
// the stock and the coins, whichever is least.
TEST_F(ShopTest, AMaterialsCountStaysWithinEveryCap) {
    struct Case {
        int limit, held, stock, price, coins;
        const char* most;
    };
    // In the second row there is room for 99 - 94 = 5, but 39 coins at 10 each buy 3. A stock of 0
    // means no stock limit, as the first row still reaches 99. With 29 coins for a price of 30 the
    // count shows 1 but cannot be bought, while holding 120 of 99 gives 0. A price of 0 must not
    // be divided by, and leaves 99.
    const Case cases[] = {{150, 0, 0, 1, 500, "99 can"},        {99, 94, 0, 10, 39, "3 can"},
                          {99, 0, 3, 1, 500, "3 can"},          {99, 0, 0, 30, 29, "1 cannot"},
                          {99, 120, 0, 30, 500, "0 can"},       {99, 0, 0, 0, 0, "99 can"},
                          {99, 0, 0, INT_MAX, INT_MAX, "1 can"}};
    for (const Case& each : cases) {
        KnowBread(each.limit);
        Hold(ObjKind::MATERIAL, BREAD, each.held);
        Hold(ObjKind::HANAMARU, 1, each.coins);
        const auto line = Line(BREAD, each.price);
        line->limit = line->limit_count = each.stock;
        ShopPurchaseModelMaterial model(*line);
        // One step beyond the maximum has to leave the count where it is, so each expected number
        // also proves that ChangeNext stops at the cap.
        model.ChangeMax();
        model.ChangeNext();
        const ShopPurchaseModelData& data = model.PurchaseData().Get();
        EXPECT_EQ(Format("{0} {1}", model.Count(), data.m_PuchaseFlg ? "can" : "cannot"),
                  each.most);
        EXPECT_TRUE(data.isHaveMax);
    }
}

// Five values in each of five places make 3125 combinations. Among them are sums that do not fit
// an int, such as a limit of INT_MAX less a holding of INT_MIN, and prices of 0 and -1 as
// divisors.
TEST_F(ShopTest, AbsurdNumbersStillGiveACountWithinTheCaps) {
    const int absurd[] = {INT_MIN, -1, 0, 1, INT_MAX};
    for (const int limit : absurd) {
        KnowBread(limit);
        for (const int held : absurd) {
            Hold(ObjKind::MATERIAL, BREAD, held);
            for (const int stock : absurd) {
                for (const int price : absurd) {
                    for (const int coins : absurd) {
                        Hold(ObjKind::HANAMARU, 1, coins);
                        auto line = Line(BREAD, price);
                        // This stays at 1 while limit_count takes the absurd values, unlike the
                        // test of the caps, where both fields are equal.
                        line->limit = 1;
                        line->limit_count = stock;
                        ShopPurchaseModelMaterial model(*line);
                        // The three calls go to the top, push against it and come back down one,
                        // so both ends of the range are tried where the maximum itself is 0 or 1.
                        model.ChangeMax();
                        model.ChangeNext();
                        model.ChangePrevious();
                        EXPECT_TRUE(model.Count() >= 0 && model.Count() <= 99)
                            << limit << " " << held;
                    }
                }
            }
        }
    }
}

// Toast needs 3 bread and 2 pasta. With 1 bread held, 2 are missing at 30 each, which makes 60.
// Two pasta at INT_MAX each would overflow, so the cost stops at INT_MAX.
TEST_F(ShopTest, WhatIsMissingIsPricedWithoutChangingTheShop) {
    Store(std::make_shared<RecipeMaterialMasterDataList>(
        std::vector<RecipeMaterialMasterData>{{TOAST, 1, 0, BREAD, 3}, {TOAST, 2, 0, PASTA, 2}}));
    Hold(ObjKind::MATERIAL, BREAD, 1);
    // The test keeps this list to look at the very lines on sale after the call.
    const ShopLines lines = {Line(BREAD, 30), Line(PASTA, INT_MAX)};
    Sell(lines);
    const ShopLines shortage = ShopCommonMethod::GetShortageMaterialList(TOAST).value();
    ASSERT_EQ(shortage.size(), 2u);
    EXPECT_EQ(shortage[0]->obj_value, 2);
    EXPECT_EQ(shortage[0]->purchase_value, 60);
    EXPECT_EQ(shortage[1]->purchase_value, INT_MAX);
    // The total of 60 belongs to a separate line; the shop's own line must still ask 30 for one.
    EXPECT_EQ(lines[0]->purchase_value, 30);

    // The stored shop shares this line, so no second Sell is needed. One missing material that
    // cannot be bought voids the whole answer: there is no list with bread alone.
    lines[1]->is_condition_enable = false;
    EXPECT_FALSE(ShopCommonMethod::GetShortageMaterialList(TOAST));
}

// Both the number missing and its cost are worked out beyond the range of int and then brought
// back to the nearest value that fits, with no cost below 0.
TEST_F(ShopTest, AnAbsurdCountPricesWhatIsMissingAtTheNearestNumber) {
    struct Case {
        int needed, held, price, missing, cost;
    };
    // Needing 1 and holding INT_MIN leaves 2147483649 missing, two above INT_MAX. The second row
    // comes to exactly INT_MAX, and the third is one above it. In the last, 5 - (-5) = 10 are
    // missing, and their negative price becomes a cost of 0.
    const Case cases[] = {{1, INT_MIN, 30, INT_MAX, INT_MAX},
                          {-1, INT_MIN, 1, INT_MAX, INT_MAX},
                          {INT_MAX, -1, 2, INT_MAX, INT_MAX},
                          {5, -5, INT_MIN, 10, 0}};
    for (const Case& each : cases) {
        // Recipe and shop are stored afresh for each row and replace those before, which is why
        // the shortage has one entry every time.
        Store(std::make_shared<RecipeMaterialMasterDataList>(
            std::vector<RecipeMaterialMasterData>{{TOAST, 1, 0, BREAD, each.needed}}));
        Hold(ObjKind::MATERIAL, BREAD, each.held);
        Sell({Line(BREAD, each.price)});
        const ShopLines shortage = ShopCommonMethod::GetShortageMaterialList(TOAST).value();
        ASSERT_EQ(shortage.size(), 1u);
        EXPECT_EQ(shortage[0]->obj_value, each.missing) << each.held;
        EXPECT_EQ(shortage[0]->purchase_value, each.cost) << each.held;
    }
}

TEST_F(ShopTest, ADishGoesOnWithoutItsEffect) {
    int calls = 0;
    ShopCommonMethod::ShowMakingDishAni(TOAST, [&] { ++calls; });
    // No frame runs in between, so the callback has to come within the call itself. A callback
    // left out or made twice would stall or repeat what follows the dish.
    EXPECT_EQ(calls, 1);
}

// The first line is paid in MONEY and hides the plate of its cell. The other four are paid in
// HANAMARU, and five lines are enough for a second page.
TEST_F(ShopTest, AShopsCellGetsItsPlateBack) {
    const auto odd = Line(1, 5);
    odd->purchase_kind = int(ObjKind::MONEY);
    Sell({odd, Line(2, 5), Line(3, 5), Line(4, 5), Line(5, 5)});
    const Ref<GameObject> list = OpenList<ShopWindow>("m_MaterialPaginater");
    // The reference is kept over the page turn, so the check below sees whether the reused cell
    // switches its plate on again.
    const Ref<GameObject> plate = FirstCell(*list)->FindDescendant("m_HanamaruPlate");
    EXPECT_FALSE(plate->ActiveSelf());
    list->GetComponent<Paginater>()->NextPage(1);
    // This asks more than ActiveSelf: the parents of the plate have to be active too.
    EXPECT_TRUE(plate->ActiveInHierarchy());
}

TEST_F(ShopTest, AClosedShopLeavesNothingBehind) {
    Sell({Line(BREAD, 30)}, {std::make_shared<ShopGetRecipeInfo>()});
    // One full visit opens the shop, taps a cell, declines and closes, then counts the objects
    // left in the world.
    const auto visit = [this] {
        const Ref<GameObject> list = OpenList<ShopWindow>("m_MaterialPaginater");
        // A weak pointer does not keep the window alive, so it expires once nothing else holds the
        // window.
        const std::weak_ptr<Entity> shop = windows->GetWindow<ShopWindow>()->weak_from_this();
        Tap(*FirstCell(*list));
        Press("buttonNegative");
        windows->Close<ShopWindow>();
        RunFor(1);
        EXPECT_TRUE(shop.expired());
        return World::Get().CountObjects();
    };
    // The first visit may create things that rightly stay, so its count is the measure and the
    // second visit must add nothing to it.
    const int objects = visit();
    EXPECT_EQ(visit(), objects);
}

TEST_F(ShopTest, ChoosingTheRecipesAgainRefreshesTheirBadge) {
    const auto toast = std::make_shared<ShopGetRecipeInfo>();
    toast->id = TOAST;
    toast->is_new = true;
    const std::vector<ShopGetTabBadge> badges{{ShopGetTabBadge::RECIPE_TAB, true}};
    // The badges are an extra argument of ShopInfos that Sell does not pass, hence the direct
    // call.
    Store(std::make_shared<ShopInfos>(std::nullopt, std::nullopt, ShopLines(), RecipeLines{toast},
                                      badges));
    OpenList<ShopWindow>("shopRecipe", ShopKind::RECIPE);
    const Ref<GameObject> badge = windows->Owner().FindDescendant("recipeBadge");
    // The tab that is open wears its badge for the last time.
    EXPECT_TRUE(badge->ActiveSelf());
    // The recipe tab is already open, so a method that returned early for the current tab would
    // leave the badge on.
    windows->GetWindow<ShopWindow>()->SelectRecipeTab();
    EXPECT_FALSE(badge->ActiveSelf());
}

TEST_F(ShopTest, AReceiptForWhatIsNotHeldStaysBlankAndPlacesNothingFromTheInventory) {
    KnowBread(99);
    Hold(ObjKind::HANAMARU, 1, 500);
    const Ref<InventoryWindow> inventory =
        windows->Open<InventoryWindow>(std::make_shared<ShopWindowPara>());
    // A material line is turned into GOODS, of which nothing is held. Name, coins and bread's
    // master data are all present, so a receipt that skipped the check for the holding would have
    // words to show.
    const auto line = Line(BREAD, 30);
    line->obj_kind = int(ObjKind::GOODS);
    line->name = "パン";
    const Ref<ShopResultWindowGoods> receipt = windows->Open<ShopResultWindowGoods>(
        std::make_shared<ShopResultGoodsPara>(ShopPurchasePara(line), 3));
    RunFor(1);
    for (const char* label : {"m_PurchaseName", "m_PossessionNum_Before",
                              "m_PossessionHanamaru_Before", "m_PurchasePriceNum"}) {
        EXPECT_EQ(receipt->Owner().FindDescendant(label)->GetComponent<Label>()->text, "") << label;
    }

    // The receipt closes, and its reference turns false with it. The inventory below must be the
    // same window as before, neither closed nor opened anew.
    receipt->OnInstllation();
    RunFor(1);
    EXPECT_FALSE(receipt);
    EXPECT_EQ(windows->GetWindow<InventoryWindow>(), inventory);
}

TEST_F(ShopTest, AnUnknownHoldingTakesNoTapAndSpoilsNoCell) {
    KnowBread(99);
    // Of the five materials held, bread alone is in the master data. Five are enough for a second
    // page, whose first cell then has an unknown one.
    for (const int material : {BREAD, 31, 32, 33, 34}) {
        Hold(ObjKind::MATERIAL, material, 1);
    }
    const Ref<GameObject> list = OpenList<InventoryWindow>("m_ContentList");
    list->GetComponent<Paginater>()->NextPage(1);
    Tap(*FirstCell(*list));
    EXPECT_FALSE(windows->GetWindow("MakingDishWindow"));
    // Back on the first page the same cell shows bread again and must take taps, even though it
    // ignored them a moment ago.
    list->GetComponent<Paginater>()->PreviousPage(1);
    Tap(*FirstCell(*list));
    EXPECT_TRUE(windows->GetWindow("MakingDishWindow"));
}

TEST_F(ShopTest, TheInventoryKeepsItsTabAndAnUnknownMaterialTheWordsOfItsCell) {
    KnowBread(99);
    for (const int material : {BREAD, 31, 32, 33, 34}) {
        Hold(ObjKind::MATERIAL, material, 1);
    }
    // A count of 7 where the others have 1 makes a difference visible: had the cell taken over
    // this count, its words would change.
    Hold(ObjKind::MATERIAL, 34, 7);
    const Ref<GameObject> list = OpenList<InventoryWindow>("m_ContentList");
    // The inventory is told to show a kind it has no list for, and its material list must stay in
    // view.
    windows->GetWindow<InventoryWindow>()->OnChangeKind(ShopKind::RECIPE);
    EXPECT_TRUE(list->ActiveInHierarchy());

    const Ref<GameObject> cell = FirstCell(*list);
    // Reads the labels at each call, so it gives the words of the moment; those for bread are
    // saved before the page turns.
    const auto words = [&] {
        return cell->FindDescendant("m_PlateName")->GetComponent<Label>()->text + "/" +
               cell->FindDescendant("m_HaveNum")->GetComponent<Label>()->text;
    };
    const std::string bread = words();
    list->GetComponent<Paginater>()->NextPage(1);
    EXPECT_EQ(words(), bread);
}

TEST_F(ShopTest, TheCountdownTurnsToSecondsInItsLastMinute) {
    // 65 minutes and 30 seconds show as 5 minutes, as the hour is left out. 40 seconds are below a
    // minute and show as seconds. At -2 the time is past even with the extra second, so there is
    // no text and the fallback "shut" stands in.
    const std::pair<int, const char*> cases[] = {{65 * 60 + 30, "5分"}, {40, "40秒"}, {-2, "shut"}};
    Step();
    for (const auto& [seconds, expected] : cases) {
        // Dates have whole seconds, so up to one is lost; the countdown's extra second makes up for
        // it.
        const std::string date = DateUtils::GetCurrentTime().AddSeconds(seconds).ToString();
        StoredOrNew<ShopInfos>()->shop_get_shop_info = ShopOpenInfo{101, 1, date};
        Step();
        EXPECT_EQ(SecretShopCountdown("{0}{1}").value_or("shut"), expected);
    }
}

/// The whole game, to hear what a shop screen leaves playing.
class ShopMusic : public PlayTest {
protected:
    /// The clips of the music that plays.
    static std::vector<std::string> Music() {
        // Returns a list so that two tunes sounding together, as in a fade, can be told from one.
        // The clip is tested before its name is read, since a source may have none.
        std::vector<std::string> names;
        for (const Ref<AudioSource>& source : World::Get().FindAll<AudioSource>()) {
            if (source->group == "Music" && source->clip && source->IsPlaying()) {
                names.push_back(source->clip->name);
            }
        }
        return names;
    }
};

TEST_F(ShopMusic, AShopScreenThatMakesWayForAnotherLeavesItsMusicOn) {
    EnterField("player settled\narrange hold coin 0");
    // The scripts continue one game, so each starts on the screen where the one before ended and
    // their order cannot change. Having no coins is what makes the purchase in the third fail.
    const std::pair<const char*, const char*> steps[] = {
        {"tap FooterWindow/shopButton\nwait ShopWindow/shopRecipe", "sound/bgm/shop"},
        {"ad watched\ntap buttonDarkBird\ntap \"見る\"\nsent ad/shop/update\n"
         "tap buttonSecretShop\ngone ShopWindow",
         "bgm_secret_shop.ogg"},
        // Too little money in the secret shop leads to the shop's recipes.
        {"tap \"そざい\"\ntap \"パン\"\ntap \"かう\"\ntap BtnYes\n"
         "wait ShopPurchaseWindowRecipe\ngone SecretShopWindow",
         "sound/bgm/shop"},
        {"tap ShopPurchaseWindowRecipe/\"もどる\"\ntap ShopWindow/\"もどる\"\n"
         "sent home/reload\nwait FooterWindow/shopButton",
         "bgm_map.ogg"},
    };
    for (const auto& [script, music] : steps) {
        // The added second lets a fade run out. After it exactly one tune may be left, so an old
        // one still playing fails the check as much as silence does.
        Play(std::string(script) + "\nrun 1");
        EXPECT_THAT(Music(), testing::ElementsAre(testing::EndsWith(music))) << script;
    }
}

// Through the door the shop closes to the field, whose tune comes back, and the secret shop's own
// begins only once that shop is open.
TEST_F(ShopMusic, TheSecretShopsTuneBeginsOnceItIsOpen) {
    EnterField("player settled");
    Play(
        "tap FooterWindow/shopButton\nwait ShopWindow/shopRecipe\nad watched\n"
        "tap buttonDarkBird\ntap \"見る\"\nsent ad/shop/update\nrun 1\ntap buttonSecretShop");
    // Each tune as it begins to play, in turn.
    std::vector<std::string> tunes, heard;
    // At 0.02 seconds a round, 300 rounds give the change about six seconds, after which the
    // comparison below fails instead of the loop running on.
    for (int frame = 0; frame < 300; ++frame) {
        const std::vector<std::string> now = Music();
        for (const std::string& name : now) {
            // A tune counts as begun when the round before did not have it. One that plays on is
            // listed once, and one that stops and returns is listed again. The shop's tune comes
            // first because nothing has been heard before the first round.
            if (std::ranges::find(heard, name) == heard.end()) {
                tunes.push_back(name);
            }
        }
        heard = now;
        // Waits until the secret shop's tune is alone, so a tune that starts during the fade is
        // still noticed.
        if (now.size() == 1 && now.front().ends_with("bgm_secret_shop.ogg")) {
            break;
        }
        Play("run 0.02");
    }
    EXPECT_THAT(tunes, testing::ElementsAre(testing::EndsWith("sound/bgm/shop"),
                                            testing::EndsWith("bgm_map.ogg"),
                                            testing::EndsWith("bgm_secret_shop.ogg")));
}

}  // namespace
}  // namespace Ovlo
