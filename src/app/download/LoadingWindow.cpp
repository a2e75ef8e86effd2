/*
 * Drives the download and its display. Once the window has opened, it gives the view the total,
 * starts the download and redraws on each progress callback; the completion callback draws the
 * final state and fades to the field. The view keeps the total between redraws, so it has to be
 * set before progress arrives.
 */
#include "app/download/LoadingWindow.h"

#include "content/AssetBundleManager.h"
#include "engine/scene/ComponentType.h"
#include "engine/text/Strings.h"
#include "foundation/SceneControl.h"

namespace Ovlo {

namespace {

const RegisterComponents<LoadingWindow, LoadingWindowView> registered;

constexpr std::string_view TEXT_RATIO = "{0:N0}";
constexpr std::string_view TEXT_PROGRESS = "{0:#,0}/{1:#,0}";
// Progress is multiplied by this for the label and divided by it again for the gauge: 0.25 gives
// 25 and 0.25.
constexpr float PER_CENT = 100;

}  // namespace

void LoadingWindowView::OnOpenBeforAni(WindowParameter&) {
    OnAssetBundleLoading(0, 0);
    if (m_EffectDownloading) {
        m_EffectDownloading->SetActive(false);
    }
}

void LoadingWindowView::OnAssetBundleLoadStart(int maxDownloadValue) {
    if (m_EffectDownloading) {
        m_EffectDownloading->SetActive(true);
    }
    // Stored before the redraw, which prints it: a total of 1200 gives 0/1,200.
    downloadValue = maxDownloadValue;
    OnAssetBundleLoading(0, 0);
}

void LoadingWindowView::OnAssetBundleLoading(float ratio, int progress) {
    if (m_TxtRatio) {
        m_TxtRatio->text = Format(TEXT_RATIO, ratio);
    }
    if (m_TxtProgress) {
        m_TxtProgress->text = Format(TEXT_PROGRESS, progress, downloadValue);
    }
    if (m_Gauge) {
        m_Gauge->SetNormalizedValue(ratio / PER_CENT);
    }
}

void LoadingWindow::FadeToField() {
    BaseUIManager::Instance()->FadeIn([] {
        // Stand-by windows are cleared before the scene changes, both inside FadeIn's callback.
        BaseUIManager::Instance()->ClearStandByWindow();
        SceneControl::Instance()->ChangeScene(SceneID::Field);
    });
}

void LoadingWindow::OnOpenAniEnd(WindowParameter& p) {
    WindowBase::OnOpenAniEnd(p);
    OnAssetBundleLoadStart();
    AssetBundleManager::Instance()->DownloadAndCasheAssetBundles(
        WhileAlive([this] { OnAssetBundleLoading(); }),
        WhileAlive([this] { OnAssetBundleLoaded(); }));
}

void LoadingWindow::OnAssetBundleLoadStart() {
    baseUIManager->ShowLoadingIcon(false);
    View().OnAssetBundleLoadStart(AssetBundleManager::Instance()->AllAssetBundleValue());
}

void LoadingWindow::OnAssetBundleLoading() {
    const Ref<AssetBundleManager> manager = AssetBundleManager::Instance();
    View().OnAssetBundleLoading(manager->Progress() * PER_CENT, manager->LoadedAssetBundleValue());
}

void LoadingWindow::OnAssetBundleLoaded() {
    // Redraws once more, so the display does not depend on a progress callback at the very end.
    OnAssetBundleLoading();
    FadeToField();
}

}  // namespace Ovlo
