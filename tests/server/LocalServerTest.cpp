/*
 * Runs a local server and sends the game's own packs to it over HTTP, so that a key or type on
 * which the two sides disagree fails a test. Strict wraps a pack to keep the parsed answer and
 * compare it with the JSON that came, and the fixture's Call sends such a pack and returns that
 * answer. Settle and Arrange prepare the server's state and come before the calls that rely on it.
 * Later calls use ids taken from earlier answers, so their order counts.
 */
#include "drive/HostedServer.h"
#include "foundation/DataStore.h"
#include "model/Deployment.h"
#include "model/player/ItemManager.h"
#include "model/player/UserPrefs.h"
#include "server/ApiManager.h"
#include "server/endpoints/CollectionEndpoints.h"
#include "server/endpoints/FieldEndpoints.h"
#include "server/endpoints/UserEndpoints.h"
#include "support/WindowTest.h"

namespace Ovlo {
namespace {

/// The game gives a default to a key that is absent or ill-typed, which would hide a misspelt one.
void ExpectAllOf(const Value& read, const Value& sent, const std::string& place) {
    // Types are compared, not values. The walk follows the keys that the game reads, so a key that
    // the server sends in addition goes unnoticed.
    EXPECT_EQ(read.GetType(), sent.GetType()) << place;
    for (const auto& [key, value] : read.Entries()) {
        ExpectAllOf(value, sent[key], place + " " + key);
    }
    // The first item stands for the whole list, and an empty list has nothing to compare.
    if (!read.Items().empty()) {
        ExpectAllOf(read.At(0), sent.At(0), place);
    }
}

// Sends the same request as Pack, through its inherited constructors, but checks the answer on its
// way in.
template <class Pack>
struct Strict : Pack {
    using Pack::Pack;

    bool Deliver(const std::string& json, const IJsonDeserializer& deserializer) override {
        // The JSON is parsed here a second time, apart from the parsing in Pack::Deliver, which
        // still has to run for the answer to reach the stores.
        answer = FromJson<typename Pack::ResponseData>(json);
        // Turning the answer back into a Value lists the keys that the game knows, under the names
        // it reads them by.
        ExpectAllOf(ToValue(answer), Value::FromJson(json).value(), this->GetAPIURL());
        return Pack::Deliver(json, deserializer);
    }

    // Stays empty until Deliver runs, which is how Call notices a refusal.
    std::optional<typename Pack::ResponseData> answer;
};

/// The client and the local server share no code; here they meet over HTTP.
class AgainstTheLocalServer : public WindowTest {
protected:
    // Members are built before this body runs, so the server already exists and can name its
    // deployment file.
    AgainstTheLocalServer() { Deployment::Current() = Deployment::Load(server.DeploymentFile()); }

    /// Throws when the server refuses.
    template <class Pack, class... Arguments>
    typename Pack::ResponseData Call(Arguments... arguments) {
        const auto pack = std::make_shared<Strict<Pack>>(arguments...);
        ApiManagerCache::Instance()->Request(pack);
        Step();
        // The expectation puts the URL in the report; value() then throws
        // std::bad_optional_access, which ends the test.
        EXPECT_TRUE(pack->answer) << pack->GetAPIURL() << " was refused";
        return pack->answer.value();
    }

    Drive::HostedServer server{{.deployment = "", .home = home}};
};

TEST_F(AgainstTheLocalServer, AnAccountIsMadeAndMovesToAnotherDevice) {
    const std::string id = Call<ApiUserRegister>("あなた").user_get_info.crypted_user_id;
    Call<ApiNameUpdate>("はな");
    EXPECT_EQ(Call<ApiBirthdayUpdate>(2, 29).user_update_birthday, "02-29");
    EXPECT_EQ(Call<ApiTutorialInfo>().user_get_info->step, 3);
    EXPECT_TRUE(Call<ApiTransferRegister>("secret123").transfer_register_add.result);

    // With its preferences gone the client passes for another device, so the name and id below can
    // come only from the transfer.
    UserPrefs::DeleteAll();
    EXPECT_EQ(Call<ApiTransferDo>(id, "secret123").user_get_info->name, "はな");
    EXPECT_EQ(UserPrefs::Instance()->CryptId().Get(), id);
}

TEST_F(AgainstTheLocalServer, TheFieldIsPlayed) {
    server.Settle("rich");
    // This has to come before the login, whose answer carries the bonus.
    server.Arrange("login-day 1");
    const auto home = Call<ApiFieldLogin>();
    EXPECT_FALSE(home.login_get_bonus.empty());
    // The slot lies inside home and keeps the values from the login, so touch_count + 1 is
    // compared with the count before the tap.
    const FieldAreaInfo& slot = *home.field_get_area_info.at(0);

    EXPECT_EQ(Call<ApiIntaractive>(slot).touch_bonus.touch_count, slot.touch_count + 1);
    EXPECT_TRUE(Call<ApiIntaractiveWithAds>(*home.field_get_area_info.at(1)).ad_touch_update);
    // The goods are put away first and then set again in the same area.
    EXPECT_TRUE(Call<ApiResetGoods>(FieldType::Indoor, slot.area_id).goods_reset);
    EXPECT_TRUE(Call<ApiSetGoods>(FieldType::Indoor, slot.area_id, slot.goods_id).goods_set);
    Call<ApiMakeDish>(FieldType::Outdoor, 1, ShopLines(), false);
    EXPECT_EQ(Call<ApiFieldReload>().field_get_cooking_info.at(1)->recipe_id, 1);
    EXPECT_TRUE(Call<ApiGuideUpdate>(2).guide_update);
}

TEST_F(AgainstTheLocalServer, TheShopsAndCollectionsAreUsed) {
    server.Settle("rich");
    Call<ApiShopItemList>();
    // The pointer shares ownership of its line, which stays valid when later answers replace the
    // stored ones.
    const auto line = Stored<ShopInfos>()->FindGroup(3)->shop_get_object_infos.at(0);
    Call<ApiInventoryList>();
    const auto held = [&] {
        return ItemManager::Instance()->HeldAmount(ObjKind::MATERIAL, line->obj_id);
    };
    const int before = held();
    Call<ApiShopPurchase>(ApiShopId::MATERIAL, std::vector<PurchaseItemList>{{line->id, 2}});
    // Two units of this line must add exactly two items.
    EXPECT_EQ(held(), before + 2);
    EXPECT_TRUE(Call<ApiShopNewUpdate>(ShopNewUpdateData()).shop_update_new);
    Call<ApiVideoAdFromShop>();
    EXPECT_TRUE(Stored<ShopInfos>()->OpenSecretShop());

    const int chara = Call<ApiAlbumList>().album_get_list.at(0)->chara_id;
    Call<ApiAlbumFarstWatching>(chara, ApiAlbumFarstWatching::AlbumType::Chara);
    server.Arrange("video-present");
    EXPECT_TRUE(Call<ApiVideoAdFromPost>().ad_post_update);
    // The id found here is followed through: the present is received, then has to head the
    // history.
    const int present = Call<ApiPresentList>().present_get_list->present_data.at(0)->id;
    EXPECT_EQ(Call<ApiPresentReceive>(present).present_receive.receive_obj.size(), 1u);
    EXPECT_EQ(Call<ApiPresentHistory>().present_get_history_list.at(0)->id, present);
}

}  // namespace
}  // namespace Ovlo
