/*
 * Shows the download size through a small model and, on the button, runs the caller's callback
 * before closing itself.
 */
#include "app/download/DownloadConfirmWindow.h"

#include "engine/scene/ComponentType.h"
#include "engine/text/Strings.h"

namespace Ovlo {

const RegisterComponents<DownloadConfirmWindow, DownloadConfirmWindowView> registered;

void DownloadConfirmWindow::SettingView() {
    WindowBase::SettingView();
    buttonStartDownload->OnClick.Subscribe(this, [this] {
        Para().onStart();
        CloseWindow();
    });
}

void DownloadConfirmWindow::SettingModel() {
    model.DownLoadSize().Subscribe(
        this, [this](float size) { textMB->text = Format("{0:0.00}MB", size); });
    // Set after the subscription above; a size of 12.5 reads 12.50MB.
    model.DataSizeChange(Para().downloadMB);
}

}  // namespace Ovlo
