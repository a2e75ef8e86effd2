/*
 * Runs a LocalServer within the driver and prepares the state that a script wants to start from.
 * The constructor fixes its folders, seed and clock; the other methods then work on that one
 * server and on the local player record. Settling a player touches both sides, as the server
 * creates the player and the device's record and bundle cache are filled to match. Switches reach
 * the server through its settings file.
 */
#include "drive/HostedServer.h"

#include "content/AssetBundleManager.h"
#include "drive/Failure.h"
#include "engine/bundles/BundleCache.h"
#include "engine/bundles/Package.h"
#include "engine/core/Files.h"
#include "engine/text/Strings.h"
#include "model/player/UserPrefs.h"
#include "service/LocalServer.h"

namespace Ovlo::Drive {

namespace {

/// The server's threads read it only while the game waits for their answer.
std::int64_t WallSeconds() {
    const Clock& clock = Clock::Get();
    // Whole seconds of local time, not UTC: 5,700,000 microseconds with an offset of 32,400
    // seconds give 32,405.
    return clock.UnixMicroseconds() / 1'000'000 + clock.UtcOffsetSeconds();
}

UserPrefsData& LocalPlayer() {
    Expect(UserPrefs::LoadOrCache(), "the local player record is damaged");
    return *UserPrefs::Instance();
}

}  // namespace

HostedServer::HostedServer(const GameOptions& options) {
    Server::ServerOptions hosting;
    hosting.data = options.home + "/server";
    hosting.content = Server::ContentFolders::In(Files::ProgramFolder() + "/service");
    hosting.debugEndpoints = options.debugTools;
    hosting.seed = options.seed;
    // A plain function that looks up the clock at each call, so it keeps working when a restart
    // puts another clock in place.
    hosting.clock = &WallSeconds;
    bundlesFolder = hosting.content.bundles;
    server = std::make_unique<Server::LocalServer>(hosting);
}

// Defined here because the header merely declares LocalServer, and unique_ptr needs the complete
// type to delete it.
HostedServer::~HostedServer() = default;

std::string HostedServer::DeploymentFile() const {
    return server->DeploymentFile();
}

void HostedServer::Settle(const std::string& preset) {
    using enum Server::PlayerPreset;
    Expect(preset == "settled" || preset == "rich", "a player is new, settled or rich");
    UserPrefsData& player = LocalPlayer();
    const std::string device = player.GetOrCreateUUId();
    // The device's id ties the two sides together: the server creates the player for it, and the
    // answer goes into the local record.
    player.CreateUser(server->CreatePlayer(device, preset == "rich" ? Rich : Settled));
    player.FinishTutorial();
    FillCache();
}

void HostedServer::FillCache() const {
    const std::string platform = AssetBundleSetting().platform;
    const std::string folder = Format("{0}/{1}/", bundlesFolder, platform);
    // The manifest's package is named after the platform and lies in the folder of that name. An
    // unreadable package and a missing manifest both end as null and share the message below.
    const auto package = Package::FromFile(folder + platform);
    const auto manifest = package ? BundleManifest::From(*package) : nullptr;
    Expect(manifest != nullptr, "there is no manifest in " + folder);
    for (const BundleInfo& bundle : manifest->bundles) {
        const std::optional<std::string> bytes = Files::Read(folder + bundle.name);
        Expect(bytes && BundleCache::Get().Store(bundle, *bytes), "cannot cache " + bundle.name);
    }
    // Set last, so a bundle that could not be cached throws before the version is recorded.
    AssetBundleManager::SetAssetBundleVersion(server->ContentVersion());
}

void HostedServer::Arrange(const std::string& command) {
    server->Arrange(LocalPlayer().GetOrCreateUUId(), command);
}

void HostedServer::SetSwitch(const std::string& key, const std::string& value) {
    // The map remembers earlier switches, since the file is written whole each time. Setting "a"
    // and then "b" writes two lines; setting "a" again replaces its value.
    switches[key] = value;
    std::string text;
    for (const auto& [name, setting] : switches) {
        text += Format("{0}: {1}\n", name, setting);
    }
    Expect(Files::Write(server->SettingsFile(), text), "cannot write the server's switches");
    // Reading them back throws for one that the server does not know.
    server->ContentVersion();
}

}  // namespace Ovlo::Drive
