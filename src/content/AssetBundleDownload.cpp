/*
 * Brings the bundle cache on the device up to the server's version. PrepareAssetBunles resets the
 * state and starts a routine that reads the manifest, asks for the sizes and has the download
 * confirmed; StartDownloading then queues a request for each bundle, and UpdateDownloading drives
 * them a few at a time, frame by frame. These steps share isSuccess, storeFault, m_LoadingBundle
 * and the callbacks. SERVER_VERSION has to be set before the paths are built, because the remote
 * one contains it. A failure on the way ends in OnDownloadFail, which informs the player and
 * returns to the title.
 */
#include <algorithm>
#include <utility>

#include "content/AssetBundleManager.h"
#include "engine/bundles/BundleCache.h"
#include "engine/core/Log.h"
#include "engine/device/Preferences.h"
#include "engine/text/Strings.h"
#include "foundation/SceneControl.h"
#include "ui/BaseUIManager.h"
#include "ui/dialogs/FlexibleTextUtil.h"

// The download side of `AssetBundleManager`.

namespace Ovlo {

namespace {

/// How long the manifest, size and download requests wait while nothing moves. It bounds no
/// transfer as a whole: on a slow phone network a large bundle takes minutes, and must arrive.
constexpr int TIME_OUT_SECONDS = 30;
// Decimal megabytes: 25500000 bytes are shown as 25.5.
constexpr float BYTES_PER_MEGABYTE = 1'000'000;
constexpr const char* ASSET_VERSION_KEY = "asset_version";
constexpr const char* TITLE_ERROR = "通信エラー";
constexpr const char* TEXT_ERROR = "通信状況が悪いため\n中断してタイトルに戻ります";
constexpr const char* TITLE_NO_ROOM = "空き容量が足りません";
constexpr const char* TEXT_NO_ROOM = "端末の空き容量が足りないため\n中断してタイトルに戻ります";
constexpr const char* TITLE_UNWRITABLE = "保存エラー";
constexpr const char* TEXT_UNWRITABLE =
    "端末にデータを保存できないため\n中断してタイトルに戻ります";
constexpr int DOWNLOAD_ERROR_CODE = 5;

/// Numbers compare as numbers ("01.0" is "1.0", but not "1.0.0"), and anything else as text.
bool IsSameVersion(std::string_view a, std::string_view b) {
    return std::ranges::equal(Split(a, '.'), Split(b, '.'), [](const auto& x, const auto& y) {
        // Two parts that are not numbers both parse to nothing, and nothing equals nothing;
        // without the test in the middle, "1.a" would count as the same version as "1.b".
        return x == y || (ParseInteger(x) && ParseInteger(x) == ParseInteger(y));
    });
}

/// A phone that cannot store the content would otherwise blame the network, and be tried again
/// for ever without making room.
std::pair<const char*, const char*> FailureTexts(Files::WriteFault storeFault) {
    switch (storeFault) {
    case Files::WriteFault::NoRoom:
        return {TITLE_NO_ROOM, TEXT_NO_ROOM};
    case Files::WriteFault::Unwritable:
        return {TITLE_UNWRITABLE, TEXT_UNWRITABLE};
    // None lands here: the failure did not come from storing, so the connection is named.
    default:
        return {TITLE_ERROR, TEXT_ERROR};
    }
}

void ShowLoadingIcon(bool isShown) {
    if (const Ref<BaseUIManager> windows = BaseUIManager::Instance()) {
        windows->ShowLoadingIcon(isShown);
    }
}

}  // namespace

std::string AssetBundleManager::AssetBundleVersion() {
    return Preferences::GetString(ASSET_VERSION_KEY, DEFAULT_VERSION);
}

void AssetBundleManager::SetAssetBundleVersion(std::string version) {
    Preferences::SetString(ASSET_VERSION_KEY, std::move(version));
    Preferences::Save();
}

void AssetBundleManager::SaveAssetVersion() {
    // This compares the exact text, unlike IsSameVersion, so a server version that is merely
    // written differently still replaces the stored one.
    if (AssetBundleVersion() != SERVER_VERSION) {
        SetAssetBundleVersion(SERVER_VERSION);
    }
}

bool AssetBundleManager::IsForceUpdateAssetBundle(const std::string& version) {
    if (version.empty()) {
        return false;
    }
    // The version is kept even when the answer turns out to be no, because SetupPath and Prepare
    // read it later. An empty version leaves the earlier one in place.
    SERVER_VERSION = version;
    return m_Setting.m_ResourceType == ResourceType::ServerAssetBundle_CheckVer &&
           IsNeedUpdateAssetBundle(version);
}

bool AssetBundleManager::IsNeedUpdateAssetBundle(const std::string& version) const {
    if (m_Setting.m_ResourceType == ResourceType::ServerAssetBundle_CheckVer) {
        return !IsSameVersion(AssetBundleVersion(), version);
    }
    // The other resource types ignore the stored version: wherever there are bundles, their sizes
    // are asked for each time.
    return !HasNoBundles();
}

bool AssetBundleManager::CacheClear() {
    UnloadAssetBundlesAndDic();
    // The stored version is reset along with the files. If the old one stayed,
    // IsNeedUpdateAssetBundle could call the emptied cache up to date.
    SetAssetBundleVersion(DEFAULT_VERSION);
    return BundleCache::Get().Clear();
}

void AssetBundleManager::Init() {
    // While the state is Prepare, RequestLoadAssetBundle hands out no loaders. Resetting isSuccess
    // and storeFault lets a new attempt start without the failure of the last one.
    m_NowState = State::Prepare;
    isSuccess = true;
    storeFault = Files::WriteFault::None;
    UnloadAssetBundlesAndDic();
    m_AllAssetBundleValue = 0;
    m_LoadedAssetBundleValue = 0;
}

void AssetBundleManager::SetupPath() {
    m_AssetBundlePath =
        m_Setting.m_ResourceType == ResourceType::LocalAssetBundle
            ? Format("{0}/Bundles/{1}/", Application::Info().StreamingAssetsFolder(),
                     m_Setting.platform)
            : m_Setting.AssetBundle_DL_URL(SERVER_VERSION) + "/";
    // The manifest is a package named after the platform inside the platform's own folder, so a
    // platform called "Android" gives a local path ending in "Bundles/Android/Android".
    m_ManifestPath = m_AssetBundlePath + m_Setting.platform;
}

void AssetBundleManager::InitOnTutorial() {
    m_Setting.SetForceLocal(true);
    Init();
    SetupPath();
    preparation = StartRoutine(PrepareTutorial());
}

Routine AssetBundleManager::PrepareTutorial() {
    if (!HasNoBundles()) {
        co_await ReadManifest();
    }
    // No sizes are asked for and nothing is downloaded here. An unreadable manifest raises no
    // error dialog either; LoadAssetBundle then finds no bundles to open and finishes at once.
    m_NowState = State::Downloaded;
}

void AssetBundleManager::PrepareAssetBunles(NoParameterDel callbackOnUpdate,
                                            NoParameterDel callbackOnDownloaded,
                                            NoParameterDel callbackOnStartDownloading) {
    ShowLoadingIcon(true);
    m_Setting.SetForceLocal(false);
    Init();
    m_CallbackOnUpdate = std::move(callbackOnUpdate);
    m_CallbackOnDownloaded = [callbackOnDownloaded] {
        ShowLoadingIcon(false);
        callbackOnDownloaded();
    };
    m_CallbackOnStartDownloading = std::move(callbackOnStartDownloading);
    // A caller that passes its own start callback takes this step over, and the download begins
    // when it calls DownloadAndCasheAssetBundles.
    if (!m_CallbackOnStartDownloading) {
        m_CallbackOnStartDownloading = [this] { StartDownloading(); };
    }
    SetupPath();
    preparation = StartRoutine(Prepare());
}

Routine AssetBundleManager::Prepare() {
    if (HasNoBundles()) {
        co_await NextFrame();
        m_NowState = State::Downloaded;
        SaveAssetVersion();
        m_CallbackOnDownloaded();
        co_return;
    }
    // A version that fails this check is not used for a request. The manifest then stays null, as
    // Init left it, and the next test reports the failure.
    if (IsSafeRelativePath(SERVER_VERSION)) {
        co_await ReadManifest();
    }
    if (!m_Manifest) {
        OnDownloadFail();
    } else if (IsNeedUpdateAssetBundle(SERVER_VERSION)) {
        co_await CheckSize();
    } else {
        m_CallbackOnDownloaded();
        ClearCallbacks();
        m_NowState = State::Downloaded;
    }
}

Routine AssetBundleManager::ReadManifest() {
    BundleRequest request(BundleRequest::Kind::Fetch, m_ManifestPath, {}, TIME_OUT_SECONDS);
    co_await WaitUntil([&] { return request.Advance(); });
    const std::shared_ptr<Package> package = request.TakeBundle();
    m_Manifest = package ? BundleManifest::From(*package) : nullptr;
}

Routine AssetBundleManager::CheckSize() {
    // This share keeps the bundle list alive across the waits below, even if m_Manifest is
    // replaced or dropped meanwhile.
    const std::shared_ptr<const BundleManifest> manifest = m_Manifest;
    float length = 0;
    m_AddLoadingList.clear();
    for (const BundleInfo& bundle : manifest->bundles) {
        BundleRequest request = MakeRequest(BundleRequest::Kind::Size, bundle, TIME_OUT_SECONDS);
        co_await WaitUntil([&] { return request.Advance(); });
        if (request.IsRefused()) {
            OnDownloadFail();
            co_return;
        }
        // A bundle without a length stays off the list: StartDownloading still requests it, but it
        // has no size limit and does not count in the progress. For the headers "2000000", "" and
        // "-5" the list gets two entries, the second without a size, and the total is 2 MB.
        if (const std::string header = request.ContentLength(); !header.empty()) {
            // A length that no bundle can have is no size: it is neither shown nor promised, and
            // the bundle is fetched as one whose length is not a number.
            const std::optional<std::int64_t> bytes = ParseInteger(header);
            const bool isSize =
                bytes && *bytes >= 0 && std::uint64_t(*bytes) <= BundleRequest::LARGEST_BUNDLE;
            length += isSize ? float(*bytes) : 0;
            m_AddLoadingList[bundle.name] =
                isSize ? std::optional(std::size_t(*bytes)) : std::nullopt;
        }
    }
    Log::Info(Format("Download Size: {0}MB", length / BYTES_PER_MEGABYTE));
    m_AllAssetBundleValue = int(m_AddLoadingList.size());
    OnConfirmDownloadBundle(length / BYTES_PER_MEGABYTE,
                            [self = Keep(this)] { self->m_CallbackOnStartDownloading(); });
}

void AssetBundleManager::OnConfirmDownloadBundle(float contentLength, NoParameterDel callback) {
    ShowLoadingIcon(false);
    openConfirmation(contentLength, std::move(callback));
}

void AssetBundleManager::DownloadAndCasheAssetBundles(NoParameterDel callbackOnUpdate,
                                                      NoParameterDel callbackOnDownloaded) {
    // A null callback keeps the one that PrepareAssetBunles stored.
    if (callbackOnUpdate) {
        m_CallbackOnUpdate = std::move(callbackOnUpdate);
    }
    if (callbackOnDownloaded) {
        m_CallbackOnDownloaded = std::move(callbackOnDownloaded);
    }
    StartDownloading();
}

void AssetBundleManager::StartDownloading() {
    if (!m_Manifest) {
        return OnDownloadFail();
    }
    m_LoadedAssetBundleValue = 0;
    downloadingCount = 0;
    m_LoadingBundle.emplace();
    for (const BundleInfo& bundle : m_Manifest->bundles) {
        BundleRequest request = MakeRequest(BundleRequest::Kind::Fetch, bundle, TIME_OUT_SECONDS);
        const auto listed = m_AddLoadingList.find(bundle.name);
        // The player agreed to the size that was shown, so a bundle may not grow past it.
        if (listed != m_AddLoadingList.end() && listed->second) {
            request.LimitSize(*listed->second);
        }
        m_LoadingBundle->push_back({std::move(request), listed != m_AddLoadingList.end()});
        // The request has been moved into the list, so it is started there. Entries beyond the
        // free slots wait for UpdateDownloading.
        SendIfFree(m_LoadingBundle->back());
    }
    m_NowState = State::Downloading;
}

void AssetBundleManager::SendIfFree(DownloadingAssetBundle& entry) {
    // After a failure nothing new is sent, even when a slot is free.
    if (isSuccess && downloadingCount < SimulDL) {
        entry.Request.Advance();
        entry.IsLoading = true;
        ++downloadingCount;
    }
}

void AssetBundleManager::UpdateDownloading() {
    if (!m_LoadingBundle) {
        return;
    }
    // Requests already under way are carried to their end after a failure. With ten bundles and
    // three in flight, one failure lets the other two settle, leaves the remaining seven unsent,
    // and is reported once the count reaches 0.
    for (DownloadingAssetBundle& entry : *m_LoadingBundle) {
        if (!entry.IsLoading) {
            SendIfFree(entry);
        } else if (!entry.IsCheckedLoaded && entry.Request.Advance()) {
            Settle(entry);
        }
    }
    // Failure has to be tested first: when the last bundle is the one that fails, all entries are
    // checked as well, and the second test would take it for a success.
    if (!isSuccess && downloadingCount == 0) {
        OnDownloadFail();
    } else if (std::ranges::all_of(*m_LoadingBundle, &DownloadingAssetBundle::IsCheckedLoaded)) {
        // The state changes before the callback, so a load requested inside it is not turned away.
        // The version is saved only when all bundles have settled; a download that breaks off
        // leaves the old version stored, and the next check still sees the difference.
        m_LoadingBundle.reset();
        m_NowState = State::Downloaded;
        m_CallbackOnUpdate = nullptr;
        m_CallbackOnDownloaded();
        SaveAssetVersion();
    }
}

/// The download only fills the cache, so the bundle is let go of at once.
void AssetBundleManager::Settle(DownloadingAssetBundle& entry) {
    entry.IsCheckedLoaded = true;
    --downloadingCount;
    if (!entry.Request.TakeBundle()) {
        isSuccess = false;
        // A failure without a storing fault does not overwrite an earlier fault, so the dialog can
        // still name the full or unwritable device.
        if (const Files::WriteFault fault = entry.Request.StoreFault();
            fault != Files::WriteFault::None) {
            storeFault = fault;
        }
        // A bundle that failed loses all its cached versions, while one that arrived loses just
        // the others.
        return BundleCache::Get().ClearAllVersions(entry.Request.Info());
    }
    if (entry.IsDownload) {
        ++m_LoadedAssetBundleValue;
    }
    BundleCache::Get().ClearOtherVersions(entry.Request.Info());
}

float AssetBundleManager::Progress() const {
    if (m_NowState == State::Downloaded) {
        return 1;
    }
    // The result stays 0 until the first counted bundle has settled, which also rules out a
    // division by zero.
    if (m_LoadedAssetBundleValue == 0 || m_AllAssetBundleValue == 0 || !m_LoadingBundle) {
        return 0;
    }
    // Bundles in flight add their fraction: with four to download, one settled and two at 0.5 and
    // 0.25, the result is 1.75 / 4, or about 0.44.
    float arrived = float(m_LoadedAssetBundleValue);
    for (const DownloadingAssetBundle& entry : *m_LoadingBundle) {
        if (entry.IsDownload && entry.IsLoading && !entry.IsCheckedLoaded) {
            arrived += entry.Request.Progress();
        }
    }
    return arrived / float(m_AllAssetBundleValue);
}

void AssetBundleManager::ClearCallbacks() {
    m_CallbackOnStartDownloading = nullptr;
    m_CallbackOnUpdate = nullptr;
    m_CallbackOnDownloaded = nullptr;
}

void AssetBundleManager::OnDownloadFail() {
    // Downloaded together with a false isSuccess is what NowState reports as Fail. It lasts until
    // Init runs again, and loads are refused until then.
    isSuccess = false;
    m_NowState = State::Downloaded;
    m_LoadingBundle.reset();
    ClearCallbacks();
    ShowLoadingIcon(false);
    const auto [title, text] = FailureTexts(storeFault);
    FlexibleTextUtil::TextError(title, text, DOWNLOAD_ERROR_CODE, &ReturnTitle);
}

void AssetBundleManager::ReturnTitle() {
    BaseUIManager::Instance()->FadeIn(
        [] { SceneControl::Instance()->ChangeScene(SceneID::TrueFirstScene); });
}

}  // namespace Ovlo
