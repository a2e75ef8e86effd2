/*
 * Sends endpoint packs through the API client to a scripted HTTP fake, then checks the JSON that
 * went out and what the answer changed in the stored models. Call wraps a payload in an envelope
 * that passes, while Exchange takes a whole envelope and so can carry an error code. The calls
 * inside a test build on the state that earlier ones left, so their order matters.
 */
#include "model/player/ItemManager.h"
#include "model/player/UserPrefs.h"
#include "model/shop/VideoAdRiceBallData.h"
#include "server/ApiTest.h"
#include "server/endpoints/CollectionEndpoints.h"
#include "server/endpoints/FieldEndpoints.h"
#include "server/endpoints/UserEndpoints.h"

namespace Ovlo {
namespace {

using Endpoints = ApiTest;
using testing::StartsWith;

int Held(ObjKind kind, int id) {
    return ItemManager::Instance()->HeldAmount(kind, id);
}

TEST_F(Endpoints, CookingStoresHoldingsFieldAndBadges) {
    // The line's id goes out as shop_item_id and its obj_value as num.
    const auto line = std::make_shared<ShopGetObjectInfo>();
    line->id = 302;
    line->obj_value = 2;
    Subscriber footer;
    int presents = 0;
    Subscription listening = ApiMakeDish::onFooterBadges.Subscribe(
        &footer, [&](const FooterBadges& badges) { presents = badges.present_get_footer_badge; });

    Call<ApiMakeDish>(R"({
        "shop_purchase_item": {"add_object": [{"obj_kind": 210, "obj_id": 2, "obj_value": 3}],
                               "sub_object": [{"obj_kind": 110, "obj_id": 1, "obj_value": 80}]},
        "cooking_create": {"sub_object": [{"obj_kind": 210, "obj_id": 2, "obj_value": 1}]},
        "field_get_cooking_info": [{"field_id": 2, "recipe_id": 5}],
        "ad_get_touch_info": true, "ad_get_cooking_info": true, "present_get_footer_badge": 4})",
                      FieldType::Outdoor, 5, ShopLines{line}, false);
    // The event belongs to the class and the handler refers to the local presents, so the
    // listening has to end before this test returns.
    listening.Dispose();

    EXPECT_THAT(SentJson(), StartsWith(R"({"field_id":2,"recipe_id":5,"shop_id":3,"item_list":)"
                                       R"([{"shop_item_id":302,"num":2}],"is_ad_watch":false,)"));
    // The amounts in the answer are new totals, not differences. The purchase sets material 2 to 3
    // and the cooking then sets it to 1, so the cooking has to be applied last. Likewise a
    // sub_object of 80 leaves 80 held.
    EXPECT_EQ(Held(ObjKind::MATERIAL, 2), 1);
    EXPECT_EQ(Held(ObjKind::HANAMARU, 1), 80);
    EXPECT_EQ(Stored<FieldData>()->CookingData.at(0)->recipe_id, 5);
    EXPECT_TRUE(VideoAdRiceBallData::IsRiceBallVideoAd(1));
    EXPECT_FALSE(VideoAdRiceBallData::IsRiceBallVideoAd(2));
    EXPECT_EQ(presents, 4);
}

TEST_F(Endpoints, TheTutorialNeverOffersTheRiceBallVideo) {
    Call<ApiFieldLogin>(R"({"ad_get_cooking_info": true})");
    // Without the flag on at this point, finding it off below would prove nothing.
    ASSERT_TRUE(VideoAdRiceBallData::IsRiceBallVideoAd(1));
    // The answer says true for the video, yet the flag must go off; the message follows
    // ad_get_cooking_release instead.
    Call<ApiTutorialInfo>(R"({"ad_get_cooking_info": true, "ad_get_cooking_release": true})");
    EXPECT_FALSE(VideoAdRiceBallData::IsRiceBallVideoAd(1));
    EXPECT_TRUE(VideoAdRiceBallData::ShowRiceBallVideoAdMessage(1));
}

TEST_F(Endpoints, PuttingGoodsAwayKeepsTheVideoFlag) {
    // Both flags start as true, so that the end of the test can tell the one that is kept from the
    // one that is cleared.
    const auto before = std::make_shared<FieldData>(AreaList(), CookingList(), true, true);
    Store(before);
    Call<ApiResetGoods>(R"({"goods_reset": false})", FieldType::Indoor, 3);
    EXPECT_EQ(SentJson(), R"({"field_id":1,"area_id":3})");
    // This compares pointers: a refused reset may not even swap the stored data for an equal copy.
    EXPECT_EQ(Stored<FieldData>(), before);

    // Without arguments the pack sends an empty object. The answer's areas replace the stored
    // ones, while the field's ad flag is carried over from the old data.
    Call<ApiResetGoods>(R"({"goods_reset": true, "field_get_area_info": [{"area_id": 1}]})");
    EXPECT_EQ(SentJson(), "{}");
    EXPECT_EQ(Stored<FieldData>()->AreaData.size(), 1u);
    EXPECT_TRUE(Stored<FieldData>()->FieldAdsInfo);
    EXPECT_FALSE(Stored<FieldData>()->FieldNewsPopup);
}

TEST_F(Endpoints, AnswersAboutOneShopLeaveTheOthersLines) {
    const auto lineCount = [](int shop) {
        return Stored<ShopInfos>()->FindGroup(shop)->shop_get_object_infos.size();
    };
    const std::vector<PurchaseItemList> basket{{1, 1}};
    // Shops 2 and 3 start with one line apiece. The purchase in shop 3 replaces its line with two,
    // rather than adding up to three, and the purchase in shop 2 brings no lines and so leaves the
    // old one.
    Call<ApiShopItemList>(R"({"shop_get_object_info": [{"shop_id": 2}, {"shop_id": 3}]})");
    Call<ApiShopPurchase>(R"({"shop_get_object_info": [{"shop_id": 3}, {"shop_id": 3}]})", 3,
                          basket);
    Call<ApiShopPurchase>("{}", 2, basket);
    // These lines name no shop; they end up in group 101, the id in shop_get_shop_info. The
    // envelope sets the clock to 09:00, half an hour before closing, so the secret shop is open.
    Call<ApiVideoAdFromShop>(R"({"shop_get_object_info": [{}, {}, {}],
        "shop_get_shop_info": {"id": 101, "close_date": "2026-05-01 09:30:00"}})");

    EXPECT_EQ(lineCount(2), 1u);
    EXPECT_EQ(lineCount(3), 2u);
    EXPECT_EQ(lineCount(101), 3u);
    EXPECT_TRUE(Stored<ShopInfos>()->OpenSecretShop());

    Call<ApiUserObject>(R"({"shop_get_object_info": [{"shop_id": 3}]})");
    EXPECT_EQ(lineCount(3), 1u);
    EXPECT_TRUE(Stored<ShopInfos>()->OpenSecretShop());

    // The inventory answer names no secret shop and closes it, whereas the user's objects above
    // left it open.
    Call<ApiInventoryList>("{}");
    EXPECT_EQ(SentJson(), R"({"shop_id":[0,3]})");
    EXPECT_FALSE(Stored<ShopInfos>()->OpenSecretShop());
}

TEST_F(Endpoints, TheAlbumLearnsOfTreasuresFromTheHoldings) {
    ItemManager::Instance()->UpdateItemData(ObjKind::TREASURE, 1002, 1);
    // The payload says nothing of treasures, so haveTreasure must come from the holdings, where
    // treasure 1002 matches chara 1002. The null entry must not upset the pass over the list.
    Call<ApiAlbumList>(R"({"album_get_list": [{"chara_id": 1001}, {"chara_id": 1002}, null]})");

    const auto album = Stored<ApiAlbumList::ResponseData>()->album_get_list;
    EXPECT_FALSE(album.at(0)->haveTreasure);
    EXPECT_TRUE(album.at(1)->haveTreasure);
}

TEST_F(Endpoints, OnlyATransferThatRanChangesTheLocalPlayer) {
    const auto player = UserPrefs::Instance();
    // Step 6 would end the tutorial, as the last call shows, so a tutorial that goes on proves
    // that the answer was ignored.
    Call<ApiTransferDo>(R"({"transfer_run": false, "user_get_info": {"step": 6}})", "ID1", "pass");
    EXPECT_FALSE(player->UserCreated());
    EXPECT_TRUE(player->IsTutorial());

    Call<ApiTransferDo>(R"({"transfer_run": true, "user_get_info": {"step": 5}})", "ID2", "pass");
    // The id is the one typed into the request, since the answer carries none.
    EXPECT_EQ(player->CryptId().Get(), "ID2");
    EXPECT_TRUE(player->IsTutorial());

    Call<ApiTransferDo>(R"({"transfer_run": true, "user_get_info": {"step": 6}})", "ID3", "pass");
    EXPECT_FALSE(player->IsTutorial());
}

TEST_F(Endpoints, ADeviceThatIsRegisteredAlreadyStartsAfresh) {
    const std::string uuid = UserPrefs::Instance()->GetOrCreateUUId();
    // Both refusals have the same retry status. The error code alone decides whether the device
    // gets a new UUID: 30002 keeps it, 30001 replaces it.
    Exchange(std::make_shared<ApiUserRegister>("a"),
             Envelope("", R"({"retry":1,"error_code":30002})"));
    EXPECT_EQ(UserPrefs::Instance()->GetOrCreateUUId(), uuid);

    Exchange(std::make_shared<ApiUserRegister>("a"),
             Envelope("", R"({"retry":1,"error_code":30001})"));
    EXPECT_NE(UserPrefs::Instance()->GetOrCreateUUId(), uuid);
}

// Its registration or transfer reached the server, but the device never kept the answer.
TEST_F(Endpoints, ADeviceThatAskedForAnAccountBeforeKeepsTheOneThatTheServerHolds) {
    const auto player = UserPrefs::Instance();
    const std::string uuid = player->GetOrCreateUUId();
    // This mark is what changes the outcome of code 30001, which would otherwise replace the UUID.
    player->AskForAccount();
    const auto pack = std::make_shared<ApiUserRegister>("a");
    bool registered = false;
    pack->SetResponseCallBack([&](const auto& answer) { registered = answer.user_create; });
    Exchange(pack, Envelope("", R"({"retry":1,"error_code":30001})"));
    // The callback gets an answer with user_create set although the payload is empty, so the pack
    // ends as a success.
    EXPECT_TRUE(registered);
    EXPECT_EQ(UserPrefs::Instance(), player);
    EXPECT_EQ(player->GetOrCreateUUId(), uuid);
    // The UUID has to be on disk too, or the next start would lose the account.
    EXPECT_THAT(PreferenceOnDisk(UserPrefs::key), testing::HasSubstr(uuid));
}

}  // namespace
}  // namespace Ovlo
