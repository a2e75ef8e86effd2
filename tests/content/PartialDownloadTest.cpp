#include <gmock/gmock.h>

#include <mutex>
#include <set>
#include <thread>

#include "content/ContentTest.h"
#include "engine/core/Files.h"
#include "engine/crypto/Hash.h"

namespace Ovlo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Looks into a folder over and over, from a thread of its own: a frame waits for the transfers
/// under way, so only another thread sees what a download leaves while it runs.
class FolderWatch {
public:
    explicit FolderWatch(std::string folder)
        : watching([this, folder = std::move(folder)](const std::stop_token& stop) {
              while (!stop.stop_requested()) {
                  Look(folder);
              }
          }) {}

    /// What each name held at its longest. Only once the watch has stopped.
    std::map<std::string, std::string> Seen() {
        watching.request_stop();
        watching.join();
        return seen;
    }

private:
    void Look(const std::string& folder) {
        for (const std::string& file : Files::List(folder)) {
            std::string bytes = Files::Read(folder + "/" + file).value_or("");
            const std::lock_guard lock(guard);
            std::string& longest = seen[file];
            if (bytes.size() > longest.size()) {
                longest = std::move(bytes);
            }
        }
    }

    std::mutex guard;
    std::map<std::string, std::string> seen;
    std::jthread watching;
};

/// A download over the real network from a host that lets it down partway.
class PartialDownloadTest : public ContentTest {
protected:
    PartialDownloadTest() {
        // Large enough to arrive in many parts; its digits deflate to no less than half.
        std::string digits;
        for (int i = 0; digits.size() < 400'000; ++i) {
            digits += Sha256Hex(std::to_string(i));
        }
        bundle = MakeBundle({{"text", digits}});
        Publish("a", bundle);
        Publish("b", MakeBundle({{"text", "b"}}));
        spreadSeconds = 1;
        LaunchOverTheWire();
    }

    std::string bundle;
};

// A bundle is written under a name that nothing trusts until it is whole and sound, so a host that
// closes or falls silent partway leaves nothing under the bundle's own name, and what it sent is
// removed once the download has failed.
TEST_F(PartialDownloadTest, APartOfABundleLiesOnlyUnderATemporaryName) {
    const std::string half = bundle.substr(0, bundle.size() / 2);
    const struct {
        const char* what;
        std::function<bool(const std::string&, HttpTransfer&)> host;
        /// What the host sends of the body.
        std::string sent;
    } hosts[] = {
        {"closes halfway",
         [&](const std::string& name, HttpTransfer& transfer) {
             if (name != "a" || transfer.request.method != HttpRequest::Method::Get) {
                 return false;
             }
             transfer.Answer(200, half, {{"Content-Length", std::to_string(bundle.size())}});
             return true;
         },
         half},
        {"falls silent after a few bytes",
         [](const std::string& name, HttpTransfer& transfer) {
             return name == "a" && transfer.request.method == HttpRequest::Method::Get;
         },
         std::string(16, 'x')},
    };
    const std::string hash = manifest.Find("a")->hash;
    const std::string folder = Application::Info().cacheFolder + "/bundles/a.bundle";
    for (const auto& [what, host, sent] : hosts) {
        SCOPED_TRACE(what);
        LaunchOverTheWire();
        intercept = nullptr;
        networkErrors.clear();
        Prepare("1.0.1");
        ASSERT_TRUE(confirm);
        intercept = host;
        FolderWatch watch(folder);
        confirm();
        StepWhile([&] { return manager->NowState() == State::Downloading; });
        const std::map<std::string, std::string> seen = watch.Seen();
        EXPECT_EQ(manager->NowState(), State::Fail);
        EXPECT_EQ(networkErrors.size(), 1u);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_TRUE(seen.begin()->first.starts_with(hash + ".")) << seen.begin()->first;
        EXPECT_FALSE(seen.begin()->second.empty());
        EXPECT_TRUE(sent.starts_with(seen.begin()->second));
        EXPECT_THAT(Files::List(folder), IsEmpty());
        EXPECT_EQ(AssetBundleManager::AssetBundleVersion(), "0.0.1");
    }
}

}  // namespace
}  // namespace Ovlo
