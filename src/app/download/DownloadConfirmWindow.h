/*
 * Declares a window that is opened with a size and a start callback, and that passes the size
 * through a reactive model to its label.
 */
#pragma once

#include "engine/widgets/Label.h"
#include "ui/WindowBase.h"
#include "ui/widgets/ButtonExtension.h"

namespace Ovlo {

struct DownloadConfirmWindowPara : WindowParameter {
    DownloadConfirmWindowPara() = default;
    DownloadConfirmWindowPara(NoParameterDel onStart, float downloadMB)
        : onStart(std::move(onStart)), downloadMB(downloadMB) {}

    // Run on the click, before the window closes.
    NoParameterDel onStart;
    float downloadMB = 0;
};

class DownloadConfirmWindowModel {
public:
    // Read-only for subscribers; changes go through DataSizeChange.
    const ReactiveProperty<float>& DownLoadSize() const { return downloadSize; }
    void DataSizeChange(float size) { downloadSize.Set(size); }

private:
    ReactiveProperty<float> downloadSize;
};

class DownloadConfirmWindowView : public WindowViewBase {
    OVLO_DESCRIBE(DownloadConfirmWindowView, (WindowViewBase))
};

/// Tells the player how large the download is. The only way on is to start it.
class DownloadConfirmWindow : public Window<DownloadConfirmWindowView, DownloadConfirmWindowPara> {
protected:
    void SettingView() override;
    void SettingModel() override;

private:
    DownloadConfirmWindowModel model;
    // Listed by name in OVLO_DESCRIBE below, like the button, so a renamed field has to be renamed
    // there too.
    Ref<Label> textMB;
    Ref<ButtonExtension> buttonStartDownload;

    OVLO_DESCRIBE(DownloadConfirmWindow, (WindowBase), textMB, buttonStartDownload)
};

}  // namespace Ovlo
