/*
 * Follows requests through the API client to each kind of end: delivered, refused with a dialog,
 * sent again or dropped. The parameterised suite feeds it broken or refusing answers and checks
 * the dialog and where its button leads. The other tests cover what an envelope changes in the
 * client, such as its clock and content version, and also the request headers, the switch between
 * servers and the offline manager. Many of them tell a delivery from a refusal by the fixture's
 * count of answers.
 */
#include <set>

#include "content/AssetBundleManager.h"
#include "engine/device/DeviceServices.h"
#include "foundation/DateUtils.h"
#include "foundation/SceneControl.h"
#include "model/player/UserPrefs.h"
#include "server/ApiTest.h"
#include "server/ServerSwitching.h"
#include "server/endpoints/FieldEndpoints.h"
#include "server/endpoints/ServiceEndpoints.h"
#include "ui/dialogs/FlexibleTextWindow.h"

namespace Ovlo {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

/// Where the buttons of an error dialog lead.
enum class Leads { ToTitle, ToRetryOrTitle, ToStore, Nowhere };

// One row of the suite: what the server does, and what the player then sees.
struct Failure {
    std::string name;
    /// 0 for no answer at all.
    int httpStatus;
    // Not used when httpStatus is 0.
    std::string body;
    /// Title, text and code.
    std::string dialog;
    // Where the negative button leads; ToRetryOrTitle also asks for a dialog with two buttons.
    Leads leads;
};

class Pipeline : public ApiTest {
protected:
    // A pack that adds one to answers when its answer is delivered. The callback refers to the
    // fixture.
    std::shared_ptr<ApiSetGoods> CountedPack() {
        const auto pack = std::make_shared<ApiSetGoods>(FieldType::Indoor, 2, 3);
        pack->SetResponseCallBack([this](const auto&) { ++answers; });
        return pack;
    }

    // The result tests as false once the dialog has closed.
    Ref<ErrorTextWindow> Dialog() const { return windows->GetWindow<ErrorTextWindow>(); }
    // Needs an open dialog, and throws std::bad_cast if its parameter is of another type.
    ErrorTextWindowParam& DialogPara() const {
        return dynamic_cast<ErrorTextWindowParam&>(*Dialog()->Parameter());
    }

    int answers = 0;
};

// A class of its own, so that the plain tests on Pipeline need no parameter.
class FailedRequest : public Pipeline, public testing::WithParamInterface<Failure> {};

TEST_P(FailedRequest, EndsInItsDialog) {
    const Failure& failure = GetParam();
    // With status 0 the fake is given nothing to say, which stands for a lost connection.
    if (failure.httpStatus != 0) {
        AnswerWith(failure.body, failure.httpStatus);
    }
    ApiManagerCache::Instance()->Request(CountedPack());
    Step(2);

    EXPECT_EQ(answers, 0);
    const ErrorTextWindowParam& shown = DialogPara();
    EXPECT_EQ(Format("{0}|{1}|{2}", shown.title, shown.body, shown.errorCode), failure.dialog);
    // Comparing two bools checks both directions: a row that offers no retry must not show two
    // buttons either.
    EXPECT_EQ(shown.type == ButtonType::YesNo, failure.leads == Leads::ToRetryOrTitle);

    // In a dialog with two buttons this one declines the retry, so those rows end at the title as
    // well.
    Press("buttonNegative");
    EXPECT_EQ(SceneControl::Instance()->NowScene() == SceneID::TrueFirstScene,
              failure.leads == Leads::ToTitle || failure.leads == Leads::ToRetryOrTitle);
    // The bool serves as the expected count: one opened URL for the store, none for the other
    // rows.
    EXPECT_THAT(HeadlessDeviceServices::Get().openedUrls, SizeIs(failure.leads == Leads::ToStore));
}

// The rows run from the outside in: no connection, HTTP status, a body or payload that can't be
// read, the retry status, then the flags of the envelope.
std::vector<Failure> Failures() {
    using enum Leads;
    // The start of the dialog for an answer that makes no sense. The rows add the code: 0, or for
    // an unknown retry status that status itself, here 4.
    const std::string illegal = "通信エラー|予期せぬエラーが発生しました\nタイトルに戻ります|";
    const std::string told = "Title|Message|20000";
    // The payload is a valid empty object, so a failure can come only from the changes.
    const auto with = [](const char* changes) { return Envelope("{}", changes); };
    // Some rows set two flags to show which one wins. In Closed, is_app_close beats the old
    // version and leads to the title; in OldGame, the old version beats the old content and leads
    // to the store. Terms shows code 0 in spite of the 99994 in the envelope, and Maintenance puts
    // its own text in place of the message. In NoFlags the absent enable flags count as false, so
    // an empty object is refused with an empty dialog.
    return {
        {"Offline", 0, "", "通信エラー|通信環境をご確認ください\n再接続しますか？|1",
         ToRetryOrTitle},
        {"Http408", 408, "", "タイムアウト|タイムアウトしました\n再接続しますか？|2",
         ToRetryOrTitle},
        {"Http500", 500, with("{}"), "通信エラー|再接続しますか？|3", ToRetryOrTitle},
        {"Empty", 200, "", illegal + "0", ToTitle},
        {"Redirected", 302, "<html>", illegal + "0", ToTitle},
        {"CutShort", 200, with("{}").substr(0, 60), illegal + "0", ToTitle},
        {"NotAnObject", 200, "[1]", illegal + "0", ToTitle},
        {"TooDeep", 200, "{\"retry\":" + std::string(100'000, '['), illegal + "0", ToTitle},
        {"NotUtf8", 200, "{\"error_title\":\"\xff\"}", illegal + "0", ToTitle},
        {"NotBase64", 200, with(R"({"api_return": "{}"})"), illegal + "0", ToTitle},
        {"NoPayload", 200, Envelope(""), illegal + "0", ToTitle},
        {"BadPayload", 200, Envelope("{]"), illegal + "0", ToTitle},
        {"UnknownStatus", 200, with(R"({"retry": 4})"), illegal + "4", ToTitle},
        {"Status1", 200, with(R"({"retry": 1})"), told, ToRetryOrTitle},
        {"Status2", 200, with(R"({"retry": 2})"), told, Nowhere},
        {"Status3", 200, with(R"({"retry": 3})"), told, ToTitle},
        {"NoFlags", 200, "{}", "||0", ToTitle},
        {"Terms", 200, with(R"({"is_enable_service_terms": false, "error_code": 99994})"),
         "Title|Message|0", ToTitle},
        {"Closed", 200, with(R"({"is_app_close": true, "is_enable_version": false})"), told,
         ToTitle},
        {"Maintenance", 200,
         with(R"({"app_maintenance": {"android": {"flag": 1, "text": "Soon"}}})"),
         "Title|Soon|20000", ToTitle},
        {"OldGame", 200, with(R"({"is_enable_version": false, "is_enable_bundle_version": false})"),
         told, ToStore},
        {"OldContent", 200, with(R"({"is_enable_bundle_version": false})"), told, ToTitle},
    };
}

// GoogleTest builds the test names from these, so a row's name must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, FailedRequest, testing::ValuesIn(Failures()),
                         [](const auto& row) { return row.param.name; });

TEST_F(Pipeline, IllTypedKeysKeepTheirDefaults) {
    const auto pack = std::make_shared<ApiFieldLogin>();
    std::optional<ApiFieldLogin::ResponseData> got;
    pack->SetResponseCallBack([&](const auto& answer) { got = answer; });
    // The maintenance flag is set for iOS, while the row above that stops the game sets it for
    // Android, so this answer gets through.
    Exchange(pack,
             Envelope(R"({"user_get_info": 7, "field_get_area_info": [3, {"area_id": 1e99}],
                                "login_get_bonus": {}, "present_get_footer_badge": "9"})",
                      R"({"server_date_time": [], "app_maintenance": {"ios": {"flag": 1}}})"));

    // The number in place of an object gives a default object, not a null one.
    EXPECT_EQ(got.value().user_get_info->coin, 0);
    // The 3 in the list still takes up a place, so the area is at index 1. Its id of 1e99 doesn't
    // fit an int and reads as 0.
    EXPECT_EQ(got->field_get_area_info.at(1)->area_id, 0);
    EXPECT_EQ(got->present_get_footer_badge, 0);
}

TEST_F(Pipeline, AHugeAnswerStillLeavesADialogThatCloses) {
    // Ten thousand unknown keys and a message of 100,000 characters must still give a dialog that
    // can be used. Status 2 leads nowhere, so the button just closes it.
    std::string junk;
    for (int key = 0; key < 10'000; ++key) {
        junk += Format("\"k{0}\":0,", key);
    }
    Exchange(CountedPack(),
             "{" + junk + R"("retry":2,"error_message":")" + std::string(100'000, 'x') + "\"}");
    Press("buttonNegative");
    EXPECT_FALSE(Dialog());
}

TEST_F(Pipeline, TheServiceCheckLetsNewTermsAndContentPass) {
    const auto pack = std::make_shared<ApiServiceStatusCheck>();
    pack->SetResponseCallBack([&](const auto&) { ++answers; });
    // For other packs either flag, or an empty payload, ends in a dialog, as the rows above show.
    // This pack delivers its answer and keeps the terms flag in the stored data.
    Exchange(pack, Envelope("", R"({"is_enable_service_terms": false,
                                    "is_enable_bundle_version": false})"));
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(Stored<ApiServiceData>()->is_enable_service_terms);
}

TEST_F(Pipeline, ARetryIsTheSameRequestAtALaterTime) {
    ApiManagerCache::Instance()->Request(CountedPack());
    Step(2);
    // The server starts to answer only after the first attempt has failed, so the one delivery
    // comes from the retry.
    AnswerWith(Envelope("{}"));
    Press("buttonPositive");
    Step();

    EXPECT_EQ(answers, 1);
    ASSERT_THAT(http->sent, SizeIs(2));
    const HttpRequest& first = http->sent.front();
    EXPECT_EQ(http->sent.back().url, "https://game.test//v1/api/goods/set");
    EXPECT_EQ(http->sent.back().form.at(0).data, first.form.at(0).data);
    // A new request would encipher the device id under a fresh IV, so an equal App-Id means that
    // the header was kept. App-Token is made anew and must sort after the first.
    EXPECT_EQ(SentHeader("App-Id"), FindHeader(first.headers, "App-Id"));
    EXPECT_GT(SentHeader("App-Token"), FindHeader(first.headers, "App-Token"));
}

TEST_F(Pipeline, YesToAStatus1DialogSendsTheSameRequestWithItsAppId) {
    AnswerWith(Envelope("{}", R"({"retry": 1})"));
    ApiManagerCache::Instance()->Request(CountedPack());
    Step();
    // A copy, because the retry adds to http->sent.
    const HttpRequest first = http->sent.back();
    AnswerWith(Envelope("{}"));
    Press("buttonPositive");
    Step();

    EXPECT_EQ(answers, 1);
    ASSERT_THAT(http->sent, SizeIs(2));
    EXPECT_EQ(http->sent.back().url, first.url);
    EXPECT_EQ(http->sent.back().form.at(0).data, first.form.at(0).data);
    EXPECT_EQ(SentHeader("App-Id"), FindHeader(first.headers, "App-Id"));
}

TEST_F(Pipeline, OneRequestFliesAtATime) {
    const auto first = std::make_shared<ApiFieldReload>();
    // By the time the callback runs its request no longer counts as in flight, so the one made
    // here is sent.
    first->SetResponseCallBack(
        [&](const auto&) { ApiManagerCache::Instance()->Request(CountedPack()); });
    AnswerWith(Envelope("{}"));
    ApiManagerCache::Instance()->Request(first);
    // The first request is still in flight, so this one and the Retry below are dropped, not
    // queued. Of the two counted packs, the one from the callback is delivered, hence a single
    // answer.
    ApiManagerCache::Instance()->Request(CountedPack());
    ApiManagerCache::Instance()->Retry();
    Step(3);

    EXPECT_THAT(http->sent, SizeIs(2)) << "the first, and the one from its callback";
    EXPECT_EQ(answers, 1);
}

TEST_F(Pipeline, AnAnswerOutlivesItsSceneAndManagerAndThenLetsGo) {
    std::weak_ptr<ApiSetGoods> watched;
    {
        const auto pack = CountedPack();
        // The pack holds itself through this callback, a cycle that would keep it alive for good.
        // It can expire only if its callbacks are released once the answer is in.
        pack->SetErrorCancelCallBack([pack](int, const auto&, const auto&) {});
        watched = pack;
        ApiManagerCache::Instance()->Request(pack);
    }
    // The manager and the scene are both replaced while the request is in flight, and the answer
    // comes only afterwards.
    ApiManagerCache::Create();
    World::Get().LoadScene("CommonTools");
    AnswerWith(Envelope("{}"));
    Step(2);

    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(watched.expired());
}

TEST_F(Pipeline, EveryEnvelopeButATapsMovesTheLastDate) {
    // The header belongs to the request that was just sent, before an envelope had come, so it
    // reads 0. The envelope itself moves the date to 1 May although its status is a refusal.
    Exchange(CountedPack(), Envelope("", R"({"retry": 2})"));
    EXPECT_EQ(SentHeader("App-Last-Date"), "0");

    // A tap's envelope sets the clock to 2 May but leaves the last date alone, so the next request
    // still sends 1 May.
    Exchange(std::make_shared<ApiIntaractive>(FieldAreaInfo()),
             Envelope("{}", R"({"server_date_time": "2026-05-02 09:00:00"})"));
    EXPECT_EQ(DateUtils::GetCurrentTime().Day(), 2);
    Call<ApiFieldReload>("{}");
    EXPECT_EQ(SentHeader("App-Last-Date"), "1777593600") << "1 May 2026, 09:00 in Japan";
}

TEST_F(Pipeline, AnEnvelopeWithoutAContentVersionKeepsTheLastOne) {
    Call<ApiFieldReload>("{}");
    EXPECT_EQ(AssetBundleManager::Instance()->SERVER_VERSION, "0.1.0") << "none has come yet";
    Exchange(std::make_shared<ApiFieldReload>(), Envelope("{}", R"({"bundle_version": "1.2.3"})"));
    // An empty version counts the same as an absent one.
    for (const char* changes : {R"({"bundle_version": ""})", "{}"}) {
        Exchange(std::make_shared<ApiFieldReload>(), Envelope("{}", changes));
        EXPECT_EQ(AssetBundleManager::Instance()->SERVER_VERSION, "1.2.3") << changes;
    }
}

TEST_F(Pipeline, TwoRequestsNeverShareAToken) {
    Call<ApiFieldReload>("{}");
    // Both envelopes set the clock to the same moment, so a token made from the server time alone
    // would repeat.
    const std::string first = NewRequestToken();
    Call<ApiFieldReload>("{}");
    EXPECT_NE(NewRequestToken(), first);
}

TEST_F(Pipeline, EachRequestEnciphersTheDeviceIdUnderAFreshIv) {
    std::set<std::string> ivs;
    std::set<std::string> enciphered;
    for (int request = 0; request < 3; ++request) {
        Call<ApiFieldReload>("{}");
        const std::vector<std::string> fields = Split(SentHeader("App-Id"), ',');
        // The fields are read by index below, so their number is checked first, with an assertion
        // that ends the test.
        ASSERT_THAT(fields, SizeIs(9));
        // Field 1 is the IV and field 0 the enciphered id. The id stays the same, so under one key
        // and IV the result would repeat.
        ivs.insert(fields[1]);
        enciphered.insert(fields[0]);
    }
    EXPECT_THAT(ivs, SizeIs(3));
    EXPECT_THAT(enciphered, SizeIs(3));
}

TEST_F(Pipeline, TheAppIdNamesItsKeyAndTheBuild) {
    Call<ApiFieldReload>("{}");
    const std::vector<std::string> fields = Split(SentHeader("App-Id"), ',');
    ASSERT_THAT(fields, SizeIs(9));
    const std::string uuid = UserPrefs::Instance()->GetOrCreateUUId();
    // The key is rebuilt from field 3: its first six bytes are dropped and "Cipher" takes their
    // place.
    const std::string key = "Cipher" + Crypto::FromBase64(fields[3]).value().substr(6);
    const std::string iv = Crypto::FromBase64(fields[1]).value();

    // The IV differs with each request but travels in the header, so enciphering with it again
    // gives exactly the same bytes.
    EXPECT_EQ(Crypto::FromBase64(fields[0]), Crypto::EncryptAes128Cbc(uuid, key, iv));
    EXPECT_EQ(Crypto::FromBase64(fields[2]), Crypto::Sha512(uuid + "suffix0123456789"));
    EXPECT_THAT(std::vector(fields.begin() + 4, fields.end()),
                ElementsAre("2.Headless OS 1.0 (virtual)", "1.0.0", "0.0.1",
                            "Headless OS 1.0 virtual", "Ovlo driver"));
    // The encoded part is the Base64 of "Aladdin:open sesame".
    EXPECT_EQ(IAuthorizationHeaderParam("Aladdin", "open sesame").cacheHeaderValue,
              "Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==");
}

TEST_F(Pipeline, AVersionUnderReviewMovesToTheReviewServerUntilItIsPublic) {
    // The order matters: the first round leaves the client on the review server, and the second
    // must still send its check to the game server.
    for (const bool isPublic : {false, true}) {
        AnswerWith(Envelope(Value(Value::Map{{"system_check_app_public", isPublic}}).ToJson()));
        ServerSwitching::Switch([&] { ApiManagerCache::Instance()->Request(CountedPack()); });
        EXPECT_EQ(http->sent.back().url, "https://game.test//v1/api/app/public/check");
        // The first step answers the check, and its callback sends the counted pack, so the
        // loading display is on. The second step answers that pack, which ends the loading and
        // brings the frame rate back to 30.
        Step();
        EXPECT_EQ(Split(http->sent.back().url, '/').at(2), isPublic ? "game.test" : "review.test");
        EXPECT_TRUE(windows->LoadingActiveSelf());
        EXPECT_EQ(Application::TargetFrameRate(), 60);
        Step();
        EXPECT_FALSE(windows->LoadingActiveSelf());
        EXPECT_EQ(Application::TargetFrameRate(), 30);
    }
    // Two rounds give two logins but a single start.
    EXPECT_THAT(HeadlessDeviceServices::Get().attributionEvents,
                ElementsAre("start", "login", "login"));
}

TEST_F(Pipeline, TheOfflineManagerAnswersWithNothingAfterAMoment) {
    const auto manager = std::make_shared<NoCommunicationApiBaseManager>();
    manager->Request(CountedPack());
    // The answer is due between 0.15 and 0.25 seconds after the request, and until then the
    // manager counts as connected.
    RunFor(0.15);
    EXPECT_TRUE(manager->IsConnection());
    RunFor(0.1);
    // The empty answer ends in the same dialog as one that can't be read, and nothing goes out
    // over HTTP.
    EXPECT_EQ(DialogPara().body, "予期せぬエラーが発生しました\nタイトルに戻ります");
    EXPECT_THAT(http->sent, SizeIs(0));
}

}  // namespace
}  // namespace Ovlo
