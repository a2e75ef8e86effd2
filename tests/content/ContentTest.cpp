#include "content/ContentTest.h"

#include "engine/bundles/Zip.h"
#include "engine/core/Files.h"
#include "engine/crypto/Hash.h"
#include "engine/text/Strings.h"
#include "model/Deployment.h"

namespace Ovlo {

namespace {

constexpr std::string_view PLATFORM = "Android";

std::string NameIn(const HttpRequest& request) {
    return request.url.substr(request.url.find(PLATFORM) + PLATFORM.size() + 1);
}

}  // namespace

void ContentTest::Launch() {
    Restart([this](Ports& ports) {
        ports.http = std::make_unique<FakeHttp>();
        http = static_cast<FakeHttp*>(ports.http.get());
    });
    http->serve = [this](HttpTransfer& transfer) { Serve(transfer); };
    Deployment::Current().content = {"http://content/asset", "http://review/asset"};
    manager = Build("AssetBundleManager: {m_Setting: {m_ResourceType: ServerAssetBundle_CheckVer}}")
                  ->GetComponent<AssetBundleManager>();
    AssetBundleManager::openConfirmation = [this](float megabytes, NoParameterDel start) {
        offeredMegabytes = megabytes;
        confirm = start;
    };
}

std::string ContentTest::MakeBundle(const std::map<std::string, Value>& assets) {
    PackageIndex index;
    std::map<std::string, std::string> entries;
    for (const auto& [name, content] : assets) {
        index.assets.push_back({ToLower(name), PackageIndex::Kind::Data, name, "test"});
        entries[name] = content.ToCbor();
    }
    entries[PackageIndex::ENTRY] = ToValue(index).ToCbor();
    return Zip::Create(entries);
}

void ContentTest::Publish(const std::string& name, const std::string& bytes,
                          std::vector<std::string> dependencies) {
    files[name] = bytes;
    std::erase_if(manifest.bundles, [&](const BundleInfo& each) { return each.name == name; });
    manifest.bundles.push_back({name, Sha256Hex(bytes), std::move(dependencies)});
}

void ContentTest::PublishShipped() {
    const std::string folder = Files::ProgramFolder() + "/service/bundles/Android/";
    const auto shipped = BundleManifest::From(*Package::FromFile(folder + "Android"));
    for (const BundleInfo& bundle : shipped->bundles) {
        Publish(bundle.name, Files::Read(folder + bundle.name).value());
    }
}

void ContentTest::Serve(HttpTransfer& transfer) {
    const std::string name = NameIn(transfer.request);
    if (intercept && intercept(name, transfer)) {
        return;
    }
    if (files.contains(name)) {
        transfer.Answer(200, files[name], {{"Content-Length", std::to_string(files[name].size())}});
    } else if (name == PLATFORM) {
        transfer.Answer(200, MakeBundle({{BundleManifest::ASSET_NAME, ToValue(manifest)}}));
    } else {
        transfer.Answer(404, "");
    }
}

void ContentTest::Prepare(const std::string& version) {
    offeredMegabytes.reset();
    confirm = nullptr;
    manager->IsForceUpdateAssetBundle(version);
    manager->PrepareAssetBunles(
        nullptr, [this] { ++timesReady; }, nullptr);
    StepWhile([&] { return manager->NowState() == State::Prepare && !confirm; });
}

void ContentTest::Download(const std::string& version) {
    Prepare(version);
    confirm();
    StepWhile([&] { return manager->NowState() == State::Downloading; });
}

std::shared_ptr<AssetBundleLoader> ContentTest::Load(const std::vector<std::string>& bundleNames) {
    const auto loader = manager->RequestLoadAssetBundle(bundleNames);
    StepWhile([&] { return loader && loader->IsBusy(); });
    return loader;
}

void ContentTest::StepWhile(const std::function<bool()>& condition) {
    for (int frame = 0; frame < 1000 && condition(); ++frame) {
        Step();
    }
    EXPECT_FALSE(condition()) << "it never ends";
}

std::vector<std::string> ContentTest::TakeRequests(HttpRequest::Method method) {
    std::vector<std::string> names;
    std::erase_if(http->sent, [&](const HttpRequest& request) {
        if (request.method == method && NameIn(request) != PLATFORM) {
            names.push_back(NameIn(request));
        }
        return request.method == method;
    });
    return names;
}

}  // namespace Ovlo
