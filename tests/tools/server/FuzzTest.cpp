#include <functional>
#include <set>

#include "Harness.h"
#include "service/support/Crypto.h"
#include "support/Mutator.h"

namespace Ovlo::Server {
namespace {

using ServerFuzz = ServerTest;

const std::string BOUNDARY = "ovlo-form";
const std::string SECRET = "kept beside the served folders";

/// A multipart form as the game sends it, with one field per pair. Like any sender, it keeps its
/// boundary out of the fields.
std::string Form(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string form;
    for (auto [name, value] : fields) {
        for (std::size_t at; (at = value.find("--" + BOUNDARY)) != std::string::npos;) {
            value.erase(at, BOUNDARY.size() + 2);
        }
        form += "--" + BOUNDARY + "\r\nContent-Disposition: form-data; name=\"" + name +
                "\"\r\nContent-Type: application/x-www-form-urlencoded; encoding=utf-8\r\n\r\n" +
                value + "\r\n";
    }
    return form + "--" + BOUNDARY + "--\r\n";
}

/// A request that the game could have sent.
struct Sound {
    std::string path;
    std::string appId;
    std::string record;

    Raw Wire() const {
        return {"POST", "/v1/api/" + path, appId, "multipart/form-data; boundary=" + BOUNDARY,
                Form({{"api_param", Crypto::ToBase64(record)}})};
    }
};

/// Spaces and control characters would end the request line or a header: they are the HTTP
/// framing's, not the server's, to make sense of. An empty target could not be sent at all.
std::string OnOneLine(std::string text) {
    std::erase_if(text, [](char c) { return static_cast<unsigned char>(c) <= ' '; });
    return text.empty() ? "*" : text;
}

struct Layer {
    const char* name;
    std::function<Raw(Mutator&, Sound)> damage;
    /// Whether what comes out is still a well formed POST to an endpoint, which the server must
    /// answer with an envelope; other requests may get an HTTP error instead.
    bool reachesTheApi;
};

const std::vector<std::string> ODD_METHODS = {"PUT",   "DELETE", "PATCH",   "OPTIONS", "TRACE",
                                              "post",  "GET",    "HEAD",    "CONNECT", "POST\x7f",
                                              "PO/ST", "",       "POSTPOST"};
const std::vector<std::string> ODD_NAMES = {"",
                                            "api",
                                            "API_PARAM",
                                            "api_param ",
                                            "api_param\"; filename=\"a.json",
                                            "api_param\"; name=\"api",
                                            "api_param[]",
                                            "../api_param"};
const std::vector<std::string> PATH_PIECES = {"..",   "%2e%2e", ".",          "Android",
                                              "icon", "dish",   "secret.png", "x.png"};
const std::vector<std::string> PLACES = {"/asset/1.0.7", "/review/asset/1.0.7", "/view/pictures",
                                         "/view", "/v1/api"};
const std::vector<std::string> FETCHED = {"/view/news",
                                          "/view/service/terms",
                                          "/contact",
                                          "/view/pictures/frame.png",
                                          "/asset/1.0.7/Android/icon/dish",
                                          "/review/asset/1.0.7/Android/icon/dish"};

/// A path below one of the places that are served, made of pieces that may lead out of it.
std::string Wander(Mutator& mutator, std::string path) {
    for (std::size_t count = 1 + mutator.Below(3); count > 0; --count) {
        path += "/" + mutator.OneOf(PATH_PIECES);
    }
    return path;
}

const std::vector<Layer> LAYERS = {
    {"record",
     [](Mutator& mutator, Sound sound) {
         sound.record = mutator.Below(2) == 0 ? mutator.Damage(sound.record)
                                              : mutator.DamageValues(sound.record);
         return sound.Wire();
     },
     true},
    {"App-Id",
     [](Mutator& mutator, Sound sound) {
         sound.appId = mutator.Damage(sound.appId);
         std::erase_if(sound.appId, [](char c) { return c < ' '; });
         return sound.Wire();
     },
     true},
    {"Base64",
     [](Mutator& mutator, const Sound& sound) {
         Raw raw = sound.Wire();
         raw.body = Form({{"api_param", mutator.Damage(Crypto::ToBase64(sound.record))}});
         return raw;
     },
     true},
    {"field names",
     [](Mutator& mutator, const Sound& sound) {
         Raw raw = sound.Wire();
         const std::string param = Crypto::ToBase64(sound.record);
         std::vector<std::pair<std::string, std::string>> fields;
         for (std::size_t count = 1 + mutator.Below(3); count > 0; --count) {
             fields.emplace_back(mutator.Below(2) == 0 ? "api_param" : mutator.OneOf(ODD_NAMES),
                                 mutator.Below(2) == 0 ? param : mutator.Damage(param));
         }
         raw.body = Form(fields);
         return raw;
     },
     true},
    {"form",
     [](Mutator& mutator, const Sound& sound) {
         Raw raw = sound.Wire();
         if (mutator.Below(4) == 0) {
             raw.contentType = OnOneLine(mutator.Damage(raw.contentType));
         } else {
             raw.body = mutator.Damage(raw.body);
         }
         return raw;
     },
     false},
    {"method",
     [](Mutator& mutator, const Sound& sound) {
         Raw raw = sound.Wire();
         raw.method = OnOneLine(mutator.OneOf(ODD_METHODS));
         return raw;
     },
     false},
    {"path",
     [](Mutator& mutator, const Sound& sound) {
         Raw raw = sound.Wire();
         if (mutator.Below(4) == 0) {
             raw.path = "/v1/api";
             for (std::size_t pieces = mutator.Below(3000); pieces > 0; --pieces) {
                 raw.path += "/" + mutator.OneOf(PATH_PIECES);
             }
         } else {
             raw.path = OnOneLine(mutator.Damage(raw.path));
         }
         return raw;
     },
     false},
    {"fetch",
     [](Mutator& mutator, const Sound&) {
         Raw raw;
         raw.method = mutator.Below(4) == 0 ? "HEAD" : "GET";
         raw.path = OnOneLine(mutator.Damage(mutator.OneOf(FETCHED)));
         return raw;
     },
     false},
    {"wandering fetch",
     [](Mutator& mutator, const Sound&) {
         Raw raw;
         raw.method = mutator.Below(4) == 0 ? "HEAD" : "GET";
         raw.path = Wander(mutator, mutator.OneOf(PLACES));
         return raw;
     },
     false},
};

TEST_F(ServerFuzz, EveryRequestIsAnsweredCleanlyAndTheGameGoesOn) {
    Given(PlayerPreset::Rich);
    WriteFile(folder / "bundles/Android/icon/dish", "zipped");
    WriteFile(folder / "secret.png", SECRET);
    const std::string keys = phone->deployment["app_id_suffix"];
    std::set<std::string> served = {""};
    for (const std::string& path : FETCHED) {
        served.insert(phone->Fetch("GET", path).body);
    }
    const std::vector<std::pair<std::string, Json>> requests = {
        {"home", {{"shop_id", 1}}},
        {"shop", {{"shop_id", 0}, {"group_id", 0}}},
        {"shop/purchase", Order(3, 302, 1)},
        {"shop/new/update", {{"shop_item_id", {302}}, {"recipe_id", {1}}, {"tab", {1}}}},
        {"cooking/create", Dish(1, 2, {{{"shop_item_id", 302}, {"num", 1}}})},
        {"goods/set", Placement(1, 2, 1)},
        {"goods/reset", Placement(1, 2, 0)},
        {"touch/bonus", Tap(Area(1))},
        {"ad/touch/update", Tap(Area(3))},
        {"present/receive", {{"id", 5}, {"is_all", false}}},
        {"album/update", {{"chara_id", 1001}, {"type", 1}}},
        {"guide/update", {{"guide_id", 1}}},
        {"user/name/update", {{"name", "はな"}}},
        {"user/birthday/update", {{"month", 2}, {"day", 29}}},
    };
    Mutator mutator(320, {"{",
                          "}",
                          "[",
                          "]",
                          "null",
                          "\\ud800",
                          "\"",
                          ",",
                          "=",
                          "/",
                          "..",
                          "-",
                          "+",
                          "%2e",
                          "%2F",
                          "%00",
                          "\r\n",
                          ";",
                          "--" + BOUNDARY,
                          "secret.png",
                          "data/deployment.json"});
    for (int token = 1; mutator.NextRound(); ++token) {
        auto [path, record] = mutator.OneOf(requests);
        record["token"] = "fuzz" + std::to_string(token);
        const Layer& layer = mutator.OneOf(LAYERS);
        const Raw raw = layer.damage(mutator, {path, phone->AppId(), record.dump()});
        const Fetched answer = phone->Deliver(raw);
        const std::string sent = std::string(layer.name) + ": " + raw.method + " " +
                                 raw.path.substr(0, 200) + " " + raw.body.substr(0, 400);
        if (layer.reachesTheApi || (raw.method == "POST" && answer.status == 200)) {
            ASSERT_EQ(answer.status, 200) << sent;
            const Json envelope = Json::parse(answer.body, nullptr, false);
            ASSERT_TRUE(envelope.is_object() && envelope.contains("error_code")) << sent;
        } else {
            ASSERT_TRUE(answer.status == 200 || (answer.status >= 400 && answer.status < 500))
                << answer.status << " for " << sent;
        }
        if (raw.method != "POST" && answer.status == 200) {
            ASSERT_TRUE(served.contains(answer.body)) << sent;
        }
        ASSERT_EQ(answer.body.find(SECRET), std::string::npos) << sent;
        ASSERT_EQ(answer.body.find(keys), std::string::npos) << sent;
        Wait(int(mutator.Below(30)));
    }
    EXPECT_NO_THROW(Snapshot());
    EXPECT_EQ(phone->Fetch("GET", "/asset/1.0.7/Android/icon/dish").body, "zipped");
    EXPECT_EQ(phone->Fetch("GET", "/view/news").status, 200);
}

}  // namespace
}  // namespace Ovlo::Server
