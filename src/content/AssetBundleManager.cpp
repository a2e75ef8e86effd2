/*
 * Keeps the open bundles, loads further ones in the order they were asked for, and hands out their
 * assets. RequestLoadAssetBundle queues a busy loader; OnUpdate starts the one at the front, which
 * calls LoadAssetBundle, and UpdateLoaing then polls the requests each frame until FinishLoad
 * removes that loader and the next can start. m_NowState decides which side runs, and
 * m_LoadingBundle serves downloads and loads alike, so the two must not overlap.
 */
#include "content/AssetBundleManager.h"

#include <algorithm>

#include "engine/scene/ComponentType.h"

// The manager's life and its load side. The download side is in AssetBundleDownload.cpp.

namespace Ovlo {

namespace {

const RegisterComponents<AssetBundleManager> registered;

// The call is taken by value because the coroutine goes on after its starter has returned; a
// reference would dangle by then.
Routine CallNextFrame(NoParameterDel call) {
    co_await NextFrame();
    call();
}

}  // namespace

void AssetBundleManager::Initialize() {
    PersistentSingleton::Initialize();
    // With no bundles there is nothing to prepare, so the manager leaves the preparing state at
    // once.
    if (HasNoBundles()) {
        m_NowState = State::Downloaded;
    }
    m_Setting.SetJudge(false);
    m_Setting.SetForceLocal(false);
}

void AssetBundleManager::Release() {
    UnloadAssetBundlesAndDic();
    PersistentSingleton::Release();
}

AssetBundleManager::State AssetBundleManager::NowState() const {
    if (m_NowState != State::Downloaded) {
        return m_NowState;
    }
    // Downloaded means only that nothing is running, and a finished load returns to it too;
    // isSuccess tells how the preparation ended.
    return isSuccess ? State::Success : State::Fail;
}

void AssetBundleManager::OnUpdate() {
    if (m_NowState == State::Downloading) {
        UpdateDownloading();
        m_CallbackOnUpdate();
    } else if (m_NowState == State::Loading) {
        UpdateLoaing();
        m_CallbackOnUpdate();
    } else if (NowState() == State::Success && !m_LoaderList.empty()) {
        m_LoaderList.front()->StartLoad();
    }
}

BundleRequest AssetBundleManager::MakeRequest(BundleRequest::Kind kind, const BundleInfo& bundle,
                                              int stallSeconds) const {
    return {kind, m_AssetBundlePath + bundle.name, bundle, stallSeconds};
}

std::shared_ptr<AssetBundleLoader> AssetBundleManager::RequestLoadAssetBundle(
    const std::vector<std::string>& bundleNames) {
    // Callers have to expect null during preparation or download and after a failure. A request
    // made while another load runs is accepted and waits in the queue.
    if (m_NowState == State::Prepare || m_NowState == State::Downloading || !isSuccess) {
        return nullptr;
    }
    const auto loader = std::make_shared<AssetBundleLoader>(bundleNames);
    if (loader->IsBusy()) {
        m_LoaderList.push_back(loader);
    }
    return loader;
}

void AssetBundleManager::LoadAssetBundle(std::vector<std::string> bundleNames,
                                         NoParameterDel callbackOnLoaded) {
    m_CallbackOnLoaded = std::move(callbackOnLoaded);
    m_LoadingBundle.emplace();
    std::set<std::string> seen;
    // The list grows by each bundle's dependencies as it is walked.
    for (std::size_t i = 0; m_Manifest && i < bundleNames.size(); ++i) {
        const BundleInfo* bundle = m_Manifest->Find(bundleNames[i]);
        // Unknown names are skipped, and so are repeats, which also ends circular dependencies. If
        // A needs B and C, and B needs C, the walk takes A, B and C once each and passes over the
        // second C.
        if (!bundle || !seen.insert(bundle->name).second) {
            continue;
        }
        // A bundle that is open needs no request, but its dependencies are still walked, since
        // they can have been unloaded on their own.
        if (!FindOpen(bundle->name)) {
            m_LoadingBundle->push_back({MakeRequest(BundleRequest::Kind::Fetch, *bundle)});
        }
        // Inserting may move the list's storage, which is why the loop goes by index. The bundle
        // pointer refers to the manifest and is not affected.
        bundleNames.insert(bundleNames.end(), bundle->dependencies.begin(),
                           bundle->dependencies.end());
    }
    if (m_LoadingBundle->empty()) {
        return FinishLoad();
    }
    m_NowState = State::Loading;
}

void AssetBundleManager::UpdateLoaing() {
    if (!m_LoadingBundle) {
        return;
    }
    // A few at a time, as downloads are: the field's loads met by changed bundles would otherwise
    // all arrive together. A bundle on the device takes its turn too, read from the disk.
    auto inFlight = std::ranges::count_if(*m_LoadingBundle, [](const auto& entry) {
        return entry.IsLoading && !entry.IsCheckedLoaded;
    });
    for (DownloadingAssetBundle& entry : *m_LoadingBundle) {
        if (entry.IsCheckedLoaded || (!entry.IsLoading && inFlight >= SimulDL)) {
            continue;
        }
        // Only a request that starts now adds one; for a running one the exchange returns true and
        // adds nothing. One that finishes gives its slot back at once, so a later entry can start
        // in the same pass.
        inFlight += !std::exchange(entry.IsLoading, true);
        if (!entry.Request.Advance()) {
            continue;
        }
        --inFlight;
        entry.IsCheckedLoaded = true;
        // A bundle that failed is left out but still counts as checked. The load therefore ends,
        // and look-ups in that bundle give nothing.
        if (const std::shared_ptr<Package> bundle = entry.Request.TakeBundle()) {
            m_BundleDic[entry.Request.Info().name] = bundle;
        }
    }
    if (!std::ranges::all_of(*m_LoadingBundle, &DownloadingAssetBundle::IsCheckedLoaded)) {
        return;
    }
    m_CallbackOnUpdate = nullptr;
    FinishLoad();
    if (!m_LoaderList.empty()) {
        m_LoaderList.front()->StartLoad();
    }
}

void AssetBundleManager::FinishLoad() {
    m_LoadingBundle.reset();
    // The member is emptied before the call, so the loader held by the callback is let go
    // afterwards.
    std::exchange(m_CallbackOnLoaded, nullptr)();
    m_NowState = State::Downloaded;
    // The loader at the front is the one just served, because StartLoad is called on no other. The
    // list must not be empty here.
    m_LoaderList.erase(m_LoaderList.begin());
}

Package* AssetBundleManager::FindOpen(std::string_view bundleName) const {
    // The pointer belongs to m_BundleDic, so it must not be kept past an unload.
    const auto found = m_BundleDic.find(bundleName);
    return found == m_BundleDic.end() ? nullptr : found->second.get();
}

bool AssetBundleManager::IsIdleAndOpen(std::string_view bundleName) const {
    return m_NowState == State::Downloaded && FindOpen(bundleName);
}

bool AssetBundleManager::IsBundleLoaded(std::string_view bundleName) const {
    return HasNoBundles() || FindOpen(bundleName);
}

bool AssetBundleManager::IsAssetBundleExist(std::string_view assetbundleName) const {
    return HasNoBundles() || (m_Manifest && m_Manifest->Find(assetbundleName));
}

bool AssetBundleManager::IsAssetExist(std::string_view assetbundleName,
                                      std::string_view assetName) const {
    const Package* bundle = FindOpen(assetbundleName);
    return HasNoBundles() || (bundle && bundle->Contains(assetName));
}

Asset AssetBundleManager::GetAsset(std::string_view bundleName, std::string_view assetName) const {
    Package* bundle = FindOpen(bundleName);
    return bundle ? bundle->LoadAsset(assetName) : Asset();
}

std::vector<Asset> AssetBundleManager::GetAssetAll(std::string_view bundleName) const {
    std::vector<Asset> assets;
    // While another load runs this gives an empty list even for an open bundle, whereas GetAsset
    // still answers.
    if (IsIdleAndOpen(bundleName)) {
        for (const std::string& name : FindOpen(bundleName)->AssetNames()) {
            assets.push_back(GetAsset(bundleName, name));
        }
    }
    return assets;
}

void AssetBundleManager::GetAssetAsync(const std::string& bundleName, const std::string& assetName,
                                       ParameterDel<Asset> callback) {
    // The asset is looked up now; only the answer waits for the next frame.
    const Asset asset = IsIdleAndOpen(bundleName) ? GetAsset(bundleName, assetName) : Asset();
    AnswerLater(bundleName, [callback, asset] { callback(asset); });
}

void AssetBundleManager::GetAssetAllAsync(const std::string& bundleName,
                                          ParameterDel<std::vector<Asset>> callback) {
    AnswerLater(bundleName, [callback, assets = GetAssetAll(bundleName)] { callback(assets); });
}

/// A refusal is given at once.
void AssetBundleManager::AnswerLater(const std::string& bundleName, NoParameterDel answer) {
    // The callback can therefore run before the caller's own call has returned, and callers have
    // to cope with both timings.
    if (!IsIdleAndOpen(bundleName)) {
        return answer();
    }
    StartRoutine(CallNextFrame(std::move(answer)));
}

void AssetBundleManager::UnloadAssetBundle(const std::string& assetbundleName) {
    // Its dependencies stay open until they are unloaded by name or all together.
    m_BundleDic.erase(assetbundleName);
}

void AssetBundleManager::UnloadAssetBundles() {
    m_BundleDic.clear();
}

void AssetBundleManager::UnloadAssetBundlesAndDic() {
    // The routine is stopped first, so that a preparation still waiting cannot resume and write
    // into the emptied manager.
    preparation.Stop();
    UnloadAssetBundles();
    m_LoadingBundle.reset();
    m_LoaderList.clear();
    m_Manifest = nullptr;
    // This comes last, when the manager has dropped its own hold on the bundles.
    UnloadUnusedAssets();
}

}  // namespace Ovlo
