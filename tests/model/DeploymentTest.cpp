/*
 * Checks which deployment files are accepted and what the refusals say. Both tests start from a
 * sound file, change one thing in it and parse the result. The exception's message has to name the
 * trouble, so a file refused for some other reason does not pass.
 */
#include "model/Deployment.h"

#include <gmock/gmock.h>

#include "support/TestDeployment.h"

namespace Ovlo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Deployment, SaysWhatIsWrongWithAFile) {
    const std::string good = TestDeployment().ToJson();
    EXPECT_EQ(Deployment::Parse(good).app_id_keys.at(3).hashKey, "Cipher0000000003");

    // Each entry replaces a piece of the sound file's text and gives part of the expected message.
    // Cutting the last brace leaves the object open, renaming app_id_keys leaves none of the 16
    // entries to be found, and Cipher7 has 7 characters where 16 are needed.
    const struct {
        const char* from;
        const char* to;
        const char* complaint;
    } damages[] = {{"}]}", "}]", "not a JSON object"},
                   {"\"Store\"", "\"Shop\"", "api.Store"},
                   {"https://game.test/asset", "file:///etc", "content.production"},
                   {"app_id_keys", "keys", "16 entries"},
                   {"Cipher0000000007", "Cipher7", "hashKey must be 16"},
                   {"\"suffix0123456789\"", "7", "app_id_suffix"}};
    for (const auto& damage : damages) {
        // The sound file parses, so if a text to replace were not in it, nothing would be thrown
        // and the case would fail.
        EXPECT_THAT([&] { Deployment::Parse(ReplaceAll(good, damage.from, damage.to)); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(damage.complaint)));
    }
    EXPECT_THAT([] { Deployment::Load("/nowhere.json"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("/nowhere.json: cannot be read")));
}

// Passwords, the enciphered device id and the manifest that vouches for every bundle cross these
// addresses, so plain http is only for this machine.
TEST(Deployment, RefusesPlainHttpToAnythingButThisMachine) {
    const struct {
        const char* setting;
        const char* address;
        bool isAccepted;
    } cases[] = {{"api.Service", "http://192.0.2.1/", false},
                 {"api.Store", "http://192.0.2.1:8700/review/", false},
                 {"api.Develop", "http://dev.game.test/", false},
                 {"content.production", "http://192.0.2.1/asset", false},
                 {"content.review", "HTTP://192.0.2.1/asset", false},
                 {"chat_service", "http://chat.test", false},
                 {"api.Service", "http://127.0.0.1.game.test/", false},
                 {"api.Service", "http://localhost.game.test/", false},
                 {"api.Service", "http://127.0.0.1@192.0.2.1/", false},
                 {"api.Service", "http://127.0.0.256/", false},
                 {"api.Service", "http://[::1].game.test/", false},
                 {"api.Service", "https://192.0.2.1/", true},
                 {"chat_service", "https://chat.test", true},
                 {"api.Service", "http://127.0.0.1:8700/", true},
                 {"api.Store", "http://127.1.2.3/review/", true},
                 {"content.production", "http://localhost:8700/asset", true},
                 {"content.review", "http://[::1]:8700/review/asset", true},
                 {"contact", "http://192.0.2.1/contact", true}};
    for (const auto& item : cases) {
        // A new file for each case, so that an address from an earlier one cannot cause the
        // complaint.
        Value file = TestDeployment();
        const std::string setting = item.setting;
        const std::size_t dot = setting.find('.');
        if (dot == std::string::npos) {
            file.Set(setting, item.address);
        } else {
            // For api.Service the group is api and the key Service. The group is taken out,
            // changed and put back, which keeps its other settings. A name without a dot is set at
            // the top level.
            Value group = file[setting.substr(0, dot)];
            group.Set(setting.substr(dot + 1), item.address);
            file.Set(setting.substr(0, dot), group);
        }
        const auto parse = [&] { Deployment::Parse(file.ToJson()); };
        if (item.isAccepted) {
            EXPECT_NO_THROW(parse()) << item.setting << " " << item.address;
        } else {
            EXPECT_THAT(parse, ThrowsMessage<std::runtime_error>(
                                   HasSubstr(Format("{0} needs https", item.setting))))
                << item.address;
        }
    }
}

}  // namespace
}  // namespace Ovlo
