/*
 * Handles leaving a window that covers the field. A back press reloads the field first and closes
 * when that is done; the end of the closing animation then runs the stored callback, which shows
 * the field's UI, and starts the map music.
 */
#include "collection/FullScreenWindow.h"

#include "content/AssetBundlePathHandler.h"
#include "field/FieldManager.h"
#include "field/FieldUIManager.h"
#include "sound/SoundManager.h"

namespace Ovlo {

namespace {

constexpr float BGM_FADE_SECONDS = 0.4f;

}  // namespace

void FullScreenWindow::ShowField(bool isShown) {
    if (const Ref<FieldManager> field = FieldManager::Instance()) {
        field->SetActiveField(isShown, false);
    }
}

void FullScreenWindow::ShowHeader(bool isShown) {
    if (const Ref<FieldUIManager> windows = FieldUIManager::Instance()) {
        windows->HeaderAllShow(isShown);
    }
}

void FullScreenWindow::OnBackButton() {
    const Ref<FieldManager> field = FieldManager::Instance();
    if (!field) {
        return CloseWindow();
    }
    // Stored before the reload starts, because the reload's own callback closes the window and
    // OnCloseAniEnd then runs this.
    callback = [] { FieldUIManager::Instance()->AllShow(true); };
    field->UpdateDataAndFirldObj(WhileAlive([this] { CloseWindow(); }));
}

void FullScreenWindow::OnCloseAniEnd() {
    WindowBase::OnCloseAniEnd();
    RunCallback();
    SoundManager::Instance()->PlayBGM(AssetBundlePathHandler::BGM_BUNDLE_MAP, BGM_FADE_SECONDS,
                                      false);
}

}  // namespace Ovlo
