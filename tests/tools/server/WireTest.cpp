/*
 * Drives a local game server over its wire the way a phone does. The tests prepare a user with
 * Given, send raw bodies through Post or ordinary calls through Send and Ask, and judge the
 * envelope's code and the payload. Where a request must be refused, Snapshot is compared before
 * and after to show that nothing was changed on the way. Settings are rewritten while the server
 * runs, and Restart shows what outlives it. The last test spawns the real program instead, kills
 * it in the middle of purchases, and checks that goods and coins still agree.
 */
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "Harness.h"
#include "service/support/Text.h"

namespace Ovlo::Server {
namespace {

namespace fs = std::filesystem;
using ServerWire = ServerTest;
using enum PlayerPreset;

// A line of shop 3 that costs 30 coins. The coin sums below rest on that price, as in 130 - 30 =
// 100.
constexpr int BREAD_LINE = 302;

TEST_F(ServerWire, AForgedAppIdIsRefusedAndChangesNothing) {
    Given(Settled);
    const Json before = Snapshot();
    const std::vector<std::string> genuine = Split(phone->AppId(), ',');
    // The copy differs in its id alone, so its App-Id is as well formed as the genuine one and can
    // lend single fields to it.
    Device stranger = *phone;
    stranger.id = "someone else";
    const std::vector<std::string> other = Split(stranger.AppId(), ',');

    std::vector<std::string> forgeries{"", "x", ",,,,,,,,,", "=,=,=,====,,,,,"};
    // Mixes two genuine headers: with swapped at 1 the result is genuine[0], other[1], genuine[2]
    // and so on. A server that checked the fields one by one, and not whether they belong
    // together, would let these through.
    for (std::size_t swapped = 0; swapped < 4; ++swapped) {
        std::string header;
        for (std::size_t i = 0; i < genuine.size(); ++i) {
            header += (i == swapped ? other : genuine)[i] + ",";
        }
        forgeries.push_back(header);
    }
    for (const std::string& forgery : forgeries) {
        const Reply reply = phone->Post("goods/reset", forgery, "{}");
        EXPECT_EQ(reply.Code(), 23000) << forgery;
        EXPECT_EQ(reply.envelope["retry"], 3);
        // The refusal names no user, not even the one whose fields make up the greater part of the
        // header.
        EXPECT_EQ(reply.envelope["user_id"], 0);
    }
    // The stranger's unmixed header agrees with itself, so it gets another code than the
    // forgeries, but it is not served either.
    EXPECT_EQ(stranger.Send("goods/reset").Code(), 31000);
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(ServerWire, AMalformedRequestIsRefusedAndChangesNothing) {
    Given(Settled);
    const Json before = Snapshot();
    // Balanced brackets, 10,000 deep: a reader that recurses for each level could run out of stack
    // here instead of refusing.
    const std::string deep = std::string(10'000, '[') + std::string(10'000, ']');
    const std::string buy = R"({"token":"1","shop_id":3,"item_list":)";
    // Code 21000 stands for a body that cannot be read or has the wrong shape, 25000 for a
    // readable order that is turned down, and 25001 for a path that is not served, which here
    // includes the debug one. Some values are chosen for their edges: 4294967297 is 2^32 + 1 and
    // would turn into a valid 1 if cut to 32 bits, 2147483647 is the largest 32-bit int and
    // overflows once multiplied by a price, and the byte FF cannot occur in UTF-8.
    const std::tuple<const char*, std::string, int> cases[] = {
        {"goods/reset", "", 21000},
        {"goods/reset", "[]", 21000},
        {"goods/reset", R"({"area_id":)", 21000},
        {"goods/reset", R"({"area_id":"1","field_id":1})", 21000},
        {"goods/reset", R"({"area_id":4294967297,"field_id":1})", 21000},
        {"goods/reset", R"({"area_id":)" + deep + "}", 21000},
        {"user/name/update", "{\"name\":\"\xFF\"}", 21000},
        {"shop/purchase", Order(3, BREAD_LINE, 1).dump(), 25000},
        {"shop/purchase", buy + "[7]}", 21000},
        {"shop/purchase", buy + R"([{"shop_item_id":302,"num":-1}]})", 21000},
        {"shop/purchase", buy + R"([{"shop_item_id":302,"num":2147483647}]})", 21000},
        {"no/such/thing", "{}", 25001},
        {"debug/user/coin/update", R"({"coin":1000})", 25001},
    };
    for (const auto& [path, record, code] : cases) {
        const Reply reply = phone->Post(path, phone->AppId(), record);
        // One record is over 20,000 characters long, so the message shows just its beginning.
        EXPECT_EQ(reply.Code(), code) << path << " " << record.substr(0, 80);
        EXPECT_NE(reply.envelope["retry"], 0);
        EXPECT_NE(reply.envelope["error_message"], "");
    }
    // Spaces are allowed there, so this is a valid empty object and its size alone is the reason
    // why no envelope comes back.
    const std::string huge = "{" + std::string(1'000'000, ' ') + "}";
    EXPECT_TRUE(phone->Post("goods/reset", phone->AppId(), huge).envelope.is_null());
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(ServerWire, ARetryGetsTheFirstAnswerAndChargesOnce) {
    Given(Settled, {"hold coin 130", "empty-post", "present coin 5"});
    Json order = Order(3, BREAD_LINE, 1);
    // The token stays the same through all the purchases below. What changes is the App-Id or the
    // order, which shows that a token by itself does not mark a retry.
    order["token"] = "1700000000000000";
    // The game goes on retrying while the server restarts.
    const std::string appId = phone->AppId();
    // The header is kept in appId because a retry must repeat it exactly. A later call of AppId()
    // gives one that counts as a new request, as the last receive below shows.
    const Json first = phone->Post("shop/purchase", appId, order.dump()).payload;
    Restart();
    Wait(1);
    const Reply again = phone->Post("shop/purchase", appId, order.dump());
    EXPECT_EQ(again.payload, first);
    // The payload must equal the first one, but the envelope is judged by itself: it carries the
    // server's time after the wait.
    EXPECT_EQ(again.envelope["server_date_time"], "2030-03-01 09:01:00");
    // Two posts, one charge: 130 - 30 = 100.
    EXPECT_EQ(User()["coin"], 100);

    // Another run of the game may come to the same token: that is no retry.
    phone->Ask("shop/purchase", order);
    EXPECT_EQ(User()["coin"], 70);

    // Now the order differs under the same token, so it is charged as a new one: 70 - 2 * 30 = 10.
    order["item_list"][0]["num"] = 2;
    phone->Ask("shop/purchase", order);
    EXPECT_EQ(User()["coin"], 10);

    // Receiving has no token: the App-Id alone marks the retry.
    const std::string all = R"({"id":0,"is_all":true})";
    const Json received = phone->Post("present/receive", appId, all).payload;
    EXPECT_EQ(received["present_receive"]["receive_obj"], Json::array({Item(110, 1, 5)}));
    // The present is gone by now, so an equal payload can only be the remembered answer. The next
    // line asks with a new App-Id and gets a different one.
    EXPECT_EQ(phone->Post("present/receive", appId, all).payload, received);
    EXPECT_NE(phone->Post("present/receive", phone->AppId(), all).payload, received);
    // 10 + 5: the present was paid out once although it was asked for three times.
    EXPECT_EQ(User()["coin"], 15);
}

TEST_F(ServerWire, EachGateShutsItsFlagAndLetsNothingHappen) {
    Given(Settled);
    const Json before = Snapshot();
    // Each row holds the settings text, a JSON pointer to the flag in the envelope, the flag's
    // value and the reply code. Settings that cannot be parsed count as maintenance, so a typing
    // error in the file closes the game instead of opening it.
    const std::tuple<const char*, const char*, Json, int> gates[] = {
        {"closed: true", "/is_app_close", true, 99991},
        {"maintenance: true", "/app_maintenance/android/flag", 1, 99999},
        {"{maintenance: true, maintenance_text: 3時まで}", "/app_maintenance/android/text",
         "3時まで", 99999},
        {"maintenance: [oops", "/app_maintenance/android/flag", 1, 99999},
        {"minimum_app_version: 1.0.10", "/is_enable_version", false, 99997},
        {"terms_version: 2", "/is_enable_service_terms", false, 99994},
        {"content_version: 1.0.8", "/is_enable_bundle_version", false, 99996},
    };
    // By its numbers 1.0.9 is older than 1.0.10, but as text it sorts after it. The minimum
    // version row therefore fails if versions are compared as strings.
    phone->appVersion = "1.0.9";
    for (const auto& [settings, flag, value, code] : gates) {
        // The server is not restarted, so the new text has to take effect with the very next
        // request.
        WriteFile(server->SettingsFile(), settings);
        const Reply reply = phone->Send("goods/reset");
        EXPECT_EQ(reply.envelope.at(Json::json_pointer(flag)), value) << settings;
        EXPECT_EQ(reply.Code(), code);
        EXPECT_EQ(reply.envelope["retry"], 0);
        // Otherwise the title could never get as far as the new terms or the download.
        EXPECT_EQ(phone->Send("app/public/check").Code(), 0);
    }
    // The last row's settings are still in force here, so the server names that content version.
    EXPECT_EQ(phone->Send("service/status/check").envelope["bundle_version"], "1.0.8");
    // Replaces the last row's gate with a minimum equal to the phone's own version before the
    // state is read again.
    WriteFile(server->SettingsFile(), "minimum_app_version: 1.0.9");
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(ServerWire, ChangedTermsCanBeAcceptedBeforeNewContentIsFetched) {
    Given(Settled);
    WriteFile(server->SettingsFile(), "{terms_version: 2, content_version: 2.0.0}");
    EXPECT_EQ(phone->Send("service/status/check").envelope["is_enable_service_terms"], false);
    // This has to succeed while the phone's content is still behind. If the content gate came
    // first here, the terms could not be accepted before the download.
    phone->Ask("service/terms/update");
    phone->Ask("service/status/check");
    phone->contentVersion = "2.0.0";
    Home();
}

TEST_F(ServerWire, StoreReviewSendsTheGameToAHostThatWorks) {
    WriteFile(server->SettingsFile(), "store_review: true");
    // With store_review on, the usual host answers false, and registering works once the phone
    // names the other host.
    EXPECT_EQ(phone->Ask("app/public/check")["system_check_app_public"], false);
    phone->host = "Store";
    EXPECT_EQ(phone->Ask("user/register", {{"name", "あなた"}})["user_create"], true);
}

TEST_F(ServerWire, ServesBundlesAndPagesAndNothingElse) {
    // The version is part of the address but not of the folder: /asset/1.0.7/Android/icon/dish is
    // read from bundles/Android/icon/dish.
    WriteFile(folder / "bundles/Android/icon/dish", "zipped");
    EXPECT_EQ(phone->Fetch("GET", "/asset/1.0.7/Android/icon/dish").body, "zipped");
    EXPECT_EQ(phone->Fetch("GET", "/review/asset/1.0.7/Android/icon/dish").body, "zipped");
    // HEAD must still report the length of the file, which is the six bytes of "zipped".
    EXPECT_EQ(phone->Fetch("HEAD", "/asset/1.0.7/Android/icon/dish").length, "6");

    for (const char* page :
         {"//view/news", "//view/help", "//view/settlement", "//view/tokushoho", "//view/credit",
          "//view/service/terms", "//view/privacy/policy", "//view/copyright", "/contact"}) {
        const std::string html = phone->Fetch("GET", page).body;
        EXPECT_NE(html.find("<style>"), std::string::npos) << page;
        EXPECT_NE(html.find("<h2>"), std::string::npos) << page;
    }
    // In order: another content version, a folder, the frame the pages are built with, two ways of
    // climbing out of the folder, plain and percent-encoded, and two names with a zero byte. A C
    // string ends at that byte, so such a name could pass as .png and open the file before it.
    for (const char* path :
         {"/asset/1.0.6/Android/icon/dish", "/asset/1.0.7/Android/icon", "/view/frame.html",
          "/asset/1.0.7/../data/deployment.json", "/asset/1.0.7/%2e%2e/data/deployment.json",
          "/view/pictures/../master/Goods.yaml%00.png", "/view/pictures/help.html%00.png"}) {
        EXPECT_EQ(phone->Fetch("GET", path).status, 404) << path;
    }
}

TEST_F(ServerWire, KeysOutliveARestartAndOnlyTheOwnerReadsThem) {
    const Json keys = phone->deployment["app_id_keys"];
    Restart();
    EXPECT_EQ(phone->deployment["app_id_keys"], keys);
    for (const auto& file : fs::directory_iterator(options.data)) {
        // The comparison is exact: a further permission for group or others fails it as well.
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write)
            << file;
    }
    // The running server still holds this port, so a second one must fail at once rather than
    // start beside it.
    options.port = server->Port();
    EXPECT_THROW(LocalServer{options}, std::runtime_error);
}

/// The real program, which can only be ended by SIGKILL here.
class ServerProcess {
public:
    ServerProcess(const fs::path& data, const fs::path& content) {
        // The file is the sign that the server is ready. One left by an earlier run would end the
        // wait below before the new process listens.
        fs::remove(data / "deployment.json");
        const char* arguments[] = {
            OVLO_SERVER_PROGRAM, "--data", data.c_str(), "--content", content.c_str(),
            "--debug-endpoints", nullptr};
        if (posix_spawn(&m_Id, arguments[0], nullptr, nullptr, const_cast<char**>(arguments),
                        environ) != 0) {
            throw std::runtime_error("cannot start the server");
        }
        while (!fs::exists(data / "deployment.json")) {
            // With WNOHANG, waitpid gives 0 while the child is running. Anything else means that
            // it has ended, and the loop would wait for a file that will not come.
            if (waitpid(m_Id, nullptr, WNOHANG) != 0) {
                throw std::runtime_error("the server ended at once");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    ~ServerProcess() {
        kill(m_Id, SIGKILL);
        // Reaps the child, so that it is really gone before another process is started on the same
        // data folder.
        waitpid(m_Id, nullptr, 0);
    }

private:
    pid_t m_Id = 0;
};

TEST(ServerProgram, BeingKilledLosesNothingThatWasAnsweredAndNothingHalfway) {
    // Writing to a connection whose server was killed raises SIGPIPE, which by default would end
    // the test program itself.
    signal(SIGPIPE, SIG_IGN);
    const TemporaryFolder folder;
    // Reads the deployment file anew on each call, since a restarted server may have another
    // address.
    const auto connect = [&] { return Device(folder / "data/deployment.json", "phone"); };
    std::optional<ServerProcess> process(std::in_place, folder / "data", ASSETS);
    connect().Ask("user/register", {{"name", "あなた"}});
    connect().Ask("debug/user/coin/update", {{"coin", 9700}});

    std::atomic<int> bought = 0;
    // The token is made from the number of answered purchases. That number stays put when no
    // answer comes, so calling this again repeats the same token, which makes it a retry and not a
    // new purchase.
    const auto buyNext = [&](Device& device) {
        Json order = Order(3, BREAD_LINE, 1);
        order["token"] = "bread " + std::to_string(bought);
        return !device.Send("shop/purchase", order).envelope.is_null();
    };
    for (int round = 1; round <= 4; ++round) {
        Device device = connect();
        std::jthread shopper([&] {
            while (bought < round * 20 && buyNext(device)) {
                ++bought;
            }
        });
        // The waits of 7, 14, 21 and 28 ms let the kill fall at different points of the shopping.
        std::this_thread::sleep_for(std::chrono::milliseconds(7 * round));
        // The kill must come before the join: it leaves the shopper without an answer, which ends
        // its loop if the round's limit has not.
        process.reset();
        shopper.join();
        process.emplace(folder / "data", ASSETS);

        // The purchase that was cut off may or may not have counted; its retry settles it. The
        // game retries with the App-Id that it had sent, at the server's new address.
        device.deployment = connect().deployment;
        ASSERT_TRUE(buyNext(device));
        const int count = ++bought;
        const Json state = device.Ask("tutorial/info", {{"shop_id", 1}});
        // Goods and coins must both fit the same count. After 25 answered purchases that is 25
        // pieces and 10,000 - 750 = 9,250 coins; a purchase stored halfway or charged twice breaks
        // one of the two sums.
        EXPECT_EQ(Where(state["user_get_object_info"], "obj_id", 2), Item(210, 2, count));
        EXPECT_EQ(state["user_get_info"]["coin"], 10'000 - 30 * count);
    }
}

}  // namespace
}  // namespace Ovlo::Server
