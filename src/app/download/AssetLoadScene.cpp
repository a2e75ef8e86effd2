/*
 * Takes the player from the tutorial's content to the field. OnStarted readies the UI manager and
 * opens the backdrop, whose finished opening animation asks AssetBundleManager to prepare the
 * bundles. One callback goes straight to the field, the other opens the loading window, which then
 * closes the backdrop.
 */
#include "app/download/AssetLoadScene.h"

#include "app/download/LoadingWindow.h"
#include "content/AssetBundleManager.h"
#include "engine/scene/ComponentType.h"
#include "sound/SoundManager.h"

namespace Ovlo {

namespace {

const RegisterComponents<AssetLoadMainWindow, AssetLoadMainWindowView, AssetLoadUIManager,
                         AssetLoadingSceneManager>
    registered;

constexpr float MUSIC_FADE_SECONDS = 0.4f;

}  // namespace

void AssetLoadMainWindow::OnOpenAniEnd(WindowParameter& p) {
    WindowBase::OnOpenAniEnd(p);
    DownloadAssetBundle();
}

void AssetLoadMainWindow::DownloadAssetBundle() {
    AssetBundleManager::Instance()->PrepareAssetBunles(
        nullptr, &OnOpenField, WhileAlive([this] { OnOpenLoadingWindow(); }));
}

void AssetLoadMainWindow::OnOpenLoadingWindow() {
    const auto para = std::make_shared<WindowParameter>();
    para->IsOpenCloseAniWithFade = true;
    // The backdrop closes from the loading window's OnOpen callback, so it stays on screen until
    // that window is there.
    para->OnOpen = WhileAlive([this] { CloseWindow(); });
    baseUIManager->Open<LoadingWindow>(para);
}

void AssetLoadMainWindow::OnOpenField() {
    LoadingWindow::FadeToField();
}

void AssetLoadUIManager::Init() {
    BaseUIManager::Init();
    const Ref<SoundManager> sound = SoundManager::Instance();
    sound->StopAll();
    QivaAudioResourcesLoader::Instance()->ClearAll();
    sound->PreloadLocal();
    sound->PlayBGM(BGM::Title, MUSIC_FADE_SECONDS);
    AssetBundleManager::Instance()->UnloadAssetBundlesAndDic();
}

void AssetLoadingSceneManager::OnStarted() {
    // Init comes first, so the old bundles are unloaded before the window asks for new ones.
    World::Get().FindFirst<AssetLoadUIManager>()->Init();
    BaseUIManager::Instance()->Open<AssetLoadMainWindow>();
}

}  // namespace Ovlo
