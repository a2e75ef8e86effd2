/*
 * Feeds damaged server answers to the game's API requests and demands that each exchange ends
 * properly. For each request a full answer is first grown out of its own response type. Every
 * round then picks a request, spoils its answer, delivers it through the fixture and closes the
 * dialogs that opened. After that no request may be left running and no fault may have been
 * recorded.
 */
#include "debug/panels/DebugAddHanamaru.h"
#include "debug/panels/DebugTimeSkip.h"
#include "engine/core/Log.h"
#include "server/ApiTest.h"
#include "server/endpoints/CollectionEndpoints.h"
#include "server/endpoints/FieldEndpoints.h"
#include "server/endpoints/ServiceEndpoints.h"
#include "server/endpoints/UserEndpoints.h"
#include "support/Mutator.h"

namespace Ovlo {
namespace {

// Prepares an answer for another pass through its response type: an empty list gets one empty row,
// a null entry becomes an empty object and a flag becomes true. It recurses into items and entries
// alike, so nested lists are reached as well.
void PutARowInEveryList(Value& value) {
    if (value.IsArray() && value.Items().empty()) {
        value.Append(Value::Map{});
    }
    std::ranges::for_each(value.Items(), PutARowInEveryList);
    for (auto& [key, entry] : value.Entries()) {
        PutARowInEveryList(entry);
        entry = entry.IsBool() ? Value(true) : entry.IsNull() ? Value(Value::Map{}) : entry;
    }
}

struct Endpoint {
    std::function<std::shared_ptr<ApiPackBase>()> makePack;
    /// An answer with every key that the game reads.
    std::string answer;
};

// Pairs a factory for the request with a sound answer for it. The factory keeps copies of the
// arguments and makes a new pack at each call, so no exchange reuses the state of an earlier one.
template <class Pack, class... Arguments>
Endpoint Describe(Arguments... arguments) {
    Value answer;
    // Each pass uncovers one more level. The first turns a null into the top-level keys, and the
    // second gives their lists an empty row, which reading and writing it back fills with the
    // row's own keys. Four passes thus reach three levels below the top.
    for (int depth = 0; depth < 4; ++depth) {
        PutARowInEveryList(answer);
        answer = ToValue(FromValue<typename Pack::ResponseData>(answer));
    }
    return {[=] { return std::make_shared<Pack>(arguments...); }, answer.ToJson()};
}

using AnswerFuzz = ApiTest;

TEST_F(AnswerFuzz, EveryAnswerIsReadOrEndsInADialog) {
    const std::vector<Endpoint> endpoints = {
        Describe<ApiServerSwitch>(),
        Describe<ApiServiceStatusCheck>(),
        Describe<ApiServiceTermsUpdate>(),
        Describe<ApiFieldLogin>(),
        Describe<ApiFieldReload>(),
        Describe<ApiTutorialInfo>(),
        Describe<ApiSetGoods>(FieldType::Indoor, 1, 1),
        Describe<ApiResetGoods>(FieldType::Indoor, 1),
        Describe<ApiMakeDish>(FieldType::Indoor, 1, ShopLines(), false),
        Describe<ApiIntaractive>(FieldAreaInfo()),
        Describe<ApiIntaractiveWithAds>(FieldAreaInfo()),
        Describe<ApiShopItemList>(),
        Describe<ApiShopPurchase>(3, std::vector<PurchaseItemList>()),
        Describe<ApiShopNewUpdate>(ShopNewUpdateData()),
        Describe<ApiInventoryList>(),
        Describe<ApiUserObject>(),
        Describe<ApiVideoAdFromShop>(),
        Describe<ApiAlbumList>(),
        Describe<ApiAlbumFarstWatching>(1001, ApiAlbumFarstWatching::AlbumType::Chara),
        Describe<ApiPresentList>(),
        Describe<ApiPresentReceive>(1),
        Describe<ApiPresentHistory>(),
        Describe<ApiVideoAdFromPost>(),
        Describe<ApiUserRegister>("name"),
        Describe<ApiNameUpdate>("name"),
        Describe<ApiBirthdayUpdate>(2, 29),
        Describe<ApiGuideUpdate>(1),
        Describe<ApiTransferRegister>("password"),
        Describe<ApiTransferDo>("id", "password"),
        Describe<ApiDebugTimeSkip>(60),
        Describe<DebugApiAddHanamaru>(1000),
    };
    Log::SetEnabled(false);
    Mutator mutator(500, {"{", "}", "[", "]", "null", "\\ud800", "\"", "1e999", "=", ","});
    // Stops at the first failure, so that the answer printed is the one that caused it.
    while (mutator.NextRound() && !HasFailure()) {
        const Endpoint& endpoint = mutator.OneOf(endpoints);
        const std::string sound = Envelope(endpoint.answer);
        // The first two spoil the envelope along with its content. The last two spoil the content
        // alone and wrap it afterwards, so the damage gets past the envelope to the code that
        // reads the response.
        const std::vector<std::string> answers = {mutator.Damage(sound),
                                                  mutator.DamageValues(sound),
                                                  Envelope(mutator.Damage(endpoint.answer)),
                                                  Envelope(mutator.DamageValues(endpoint.answer))};
        const std::string& answer = mutator.OneOf(answers);
        Exchange(endpoint.makePack(), answer);
        // Loops over a copy, because closing a window can change the list of open ones.
        for (const Ref<WindowBase>& dialog : std::vector(windows->NowOpenWindows())) {
            dialog->CloseWindow();
        }
        // Forgets this round's requests, so they do not pile up over the rounds.
        http->sent.clear();
        EXPECT_FALSE(ApiManagerCache::Instance()->IsConnection()) << answer;
        EXPECT_EQ(TakeFaults(), std::vector<std::string>()) << answer;
    }
}

}  // namespace
}  // namespace Ovlo
