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
        EXPECT_THAT([&] { Deployment::Parse(ReplaceAll(good, damage.from, damage.to)); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(damage.complaint)));
    }
    EXPECT_THAT([] { Deployment::Load("/nowhere.json"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("/nowhere.json: cannot be read")));
}

}  // namespace
}  // namespace Ovlo
