#pragma once

#include <map>
#include <optional>

#include "content/AssetBundleManager.h"
#include "model/Deployment.h"
#include "support/EngineTest.h"
#include "support/FakeHttp.h"

namespace Ovlo {

/// The bundle manager as the game ships it, and a content server that the test stocks.
class ContentTest : public EngineTest {
protected:
    using State = AssetBundleManager::State;

    ContentTest() { Launch(); }

    /// Starts the game again on the same device.
    void Launch();
    /// The same on the real network, against a host on this machine that answers as the stocked
    /// server does. A transfer that `intercept` keeps and leaves unanswered stalls there: the host
    /// sends the headers and a few bytes, then holds the socket. The game gives up on it after a
    /// second.
    void LaunchOverTheWire();

    /// A package of data assets, by name.
    static std::string MakeBundle(const std::map<std::string, Value>& assets);
    /// Serves the bundle, and lists it in the manifest.
    void Publish(const std::string& name, const std::string& bytes,
                 std::vector<std::string> dependencies = {});
    /// Serves the game's real content.
    void PublishShipped();

    /// Runs until the size is to be confirmed, or the preparation has ended.
    void Prepare(const std::string& version);
    /// Prepares, confirms and runs until the download has ended.
    void Download(const std::string& version);
    std::shared_ptr<AssetBundleLoader> Load(const std::vector<std::string>& bundleNames);
    void StepWhile(const std::function<bool()>& condition);

    /// The bundles asked for with that method since the last call.
    std::vector<std::string> TakeRequests(HttpRequest::Method method = HttpRequest::Method::Get);

    FakeHttp* http = nullptr;
    Ref<AssetBundleManager> manager;
    BundleManifest manifest;
    /// By name; "Android" replaces the manifest.
    std::map<std::string, std::string> files;
    /// Sees each transfer first; true keeps it from the server.
    std::function<bool(const std::string& name, HttpTransfer&)> intercept;
    /// Over the wire, why each transfer that failed did.
    std::vector<std::string> networkErrors;
    /// Over the wire, each body follows its headers in pieces a tenth of a second apart, over this
    /// many seconds.
    double spreadSeconds = 0;

    std::optional<float> offeredMegabytes;
    NoParameterDel confirm;
    int timesReady = 0;

private:
    class Host;

    void StartManager(Deployment::ContentHosts hosts);
    void Serve(HttpTransfer& transfer);

    std::shared_ptr<Host> host;
};

}  // namespace Ovlo
