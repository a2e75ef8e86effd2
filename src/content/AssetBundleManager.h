#pragma once

#include <map>
#include <optional>
#include <set>

#include "content/AssetBundleLoader.h"
#include "content/AssetBundleSetting.h"
#include "engine/bundles/BundleRequest.h"
#include "foundation/Delegates.h"
#include "foundation/Singleton.h"

namespace Ovlo {

/// Owns the content bundles for the whole run. It first brings the device's cache up to date
/// (manifest, size check, confirmation, download), and then opens bundles for one loader at a time.
/// They stay open until the next return to the title.
class AssetBundleManager : public PersistentSingleton<AssetBundleManager> {
public:
    /// `Downloaded` is the idle state; `NowState` reports it as `Success` or `Fail`.
    enum class State { None, Prepare, Downloading, Downloaded, Loading, Fail, Success };

    static constexpr const char* DEFAULT_VERSION = "0.0.1";

    /// Shows the player the size of the download, and runs `start` when they agree.
    static inline Callback<void(float megabytes, NoParameterDel start)> openConfirmation;

    /// The accepted version: the one whose bundles the cache holds in full.
    static std::string AssetBundleVersion();
    static void SetAssetBundleVersion(std::string version);

    State NowState() const;
    const std::shared_ptr<const BundleManifest>& Manifest() const { return m_Manifest; }

    // Downloading. Any failure ends in a dialog and a return to the title, and calls nothing back.

    /// Without `callbackOnStartDownloading`, the download starts as soon as it is confirmed.
    void PrepareAssetBunles(NoParameterDel callbackOnUpdate, NoParameterDel callbackOnDownloaded,
                            NoParameterDel callbackOnStartDownloading);
    /// Switches to the packaged bundles; they are ready when `NowState` is `Success`.
    void InitOnTutorial();
    /// A callback that is given replaces the preparation's.
    void DownloadAndCasheAssetBundles(NoParameterDel callbackOnUpdate,
                                      NoParameterDel callbackOnDownloaded);
    /// Notes the version that the server announces.
    bool IsForceUpdateAssetBundle(const std::string& version);
    bool CacheClear();

    /// How many bundles the cache lacked, and how many of them have arrived.
    int AllAssetBundleValue() const { return m_AllAssetBundleValue; }
    int LoadedAssetBundleValue() const { return m_LoadedAssetBundleValue; }
    /// From 0 to 1.
    float Progress() const;

    // Loading. Only the request takes names in any case; `AssetBundleLoader` does so throughout.

    /// Null until the content is ready, and after a failure. Wait while the loader `IsBusy`.
    std::shared_ptr<AssetBundleLoader> RequestLoadAssetBundle(
        const std::vector<std::string>& bundleNames);

    bool IsBundleLoaded(std::string_view bundleName) const;
    bool IsAssetBundleExist(std::string_view assetbundleName) const;
    bool IsAssetExist(std::string_view assetbundleName, std::string_view assetName) const;
    Asset GetAsset(std::string_view bundleName, std::string_view assetName) const;

    /// These three find nothing while a load is running.
    std::vector<Asset> GetAssetAll(std::string_view bundleName) const;
    void GetAssetAsync(const std::string& bundleName, const std::string& assetName,
                       ParameterDel<Asset> callback);
    void GetAssetAllAsync(const std::string& bundleName, ParameterDel<std::vector<Asset>> callback);

    void UnloadAssetBundle(const std::string& assetbundleName);
    void UnloadAssetBundles();
    /// Also forgets the manifest and whatever was under way: waiting loaders stay busy for good.
    void UnloadAssetBundlesAndDic();

    AssetBundleSetting m_Setting;
    /// The most downloads in flight at once.
    int SimulDL = 2;
    /// The content version that the server last announced.
    std::string SERVER_VERSION = "0.1.0";

protected:
    void Initialize() override;
    void Release() override;
    void OnUpdate() override;

private:
    friend class AssetBundleLoader;
    using ResourceType = AssetBundleSetting::ResourceType;

    struct DownloadingAssetBundle {
        BundleRequest Request;
        /// The cache lacked it, so it counts for the progress.
        bool IsDownload = false;
        bool IsLoading = false;
        bool IsCheckedLoaded = false;
    };

    bool HasNoBundles() const { return m_Setting.m_ResourceType == ResourceType::LocalResource; }
    BundleRequest MakeRequest(BundleRequest::Kind kind, const BundleInfo& bundle,
                              int stallSeconds = HttpRequest::LONGEST_STALL_SECONDS) const;

    void Init();
    void SetupPath();
    Routine Prepare();
    Routine PrepareTutorial();
    Routine ReadManifest();
    Routine CheckSize();
    bool IsNeedUpdateAssetBundle(const std::string& version) const;
    void SaveAssetVersion();
    void OnConfirmDownloadBundle(float contentLength, NoParameterDel callback);
    void StartDownloading();
    void UpdateDownloading();
    void SendIfFree(DownloadingAssetBundle& entry);
    void Settle(DownloadingAssetBundle& entry);
    void ClearCallbacks();
    void OnDownloadFail();
    static void ReturnTitle();

    void LoadAssetBundle(std::vector<std::string> bundleNames, NoParameterDel callbackOnLoaded);
    void UpdateLoaing();
    void FinishLoad();
    Package* FindOpen(std::string_view bundleName) const;
    bool IsIdleAndOpen(std::string_view bundleName) const;
    void AnswerLater(const std::string& bundleName, NoParameterDel answer);

    /// The open bundles.
    std::map<std::string, std::shared_ptr<Package>, std::less<>> m_BundleDic;
    /// The requests of the running download or load, in order.
    std::optional<std::vector<DownloadingAssetBundle>> m_LoadingBundle;
    std::vector<std::shared_ptr<AssetBundleLoader>> m_LoaderList;
    /// The bundles that the size check found missing, with the length each was said to have.
    std::map<std::string, std::optional<std::size_t>> m_AddLoadingList;
    std::shared_ptr<const BundleManifest> m_Manifest;
    std::string m_AssetBundlePath;
    std::string m_ManifestPath;
    int m_AllAssetBundleValue = 0;
    int m_LoadedAssetBundleValue = 0;
    bool isSuccess = true;
    /// Why the device could not store a bundle of the running download, if it could not.
    Files::WriteFault storeFault = Files::WriteFault::None;
    int downloadingCount = 0;
    NoParameterDel m_CallbackOnUpdate;
    NoParameterDel m_CallbackOnDownloaded;
    NoParameterDel m_CallbackOnLoaded;
    NoParameterDel m_CallbackOnStartDownloading;
    State m_NowState = State::Prepare;
    RoutineHandle preparation;

    OVLO_DESCRIBE(AssetBundleManager, (), m_Setting, SimulDL)
};

}  // namespace Ovlo
