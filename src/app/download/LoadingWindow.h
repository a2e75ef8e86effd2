#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "ui/WindowBase.h"

namespace Ovlo {

class LoadingWindowView : public WindowViewBase {
public:
    void OnOpenBeforAni(WindowParameter& p) override;

    void OnAssetBundleLoadStart(int maxDownloadValue);
    /// `ratio` is in per cent, and `progress` counts bundles.
    void OnAssetBundleLoading(float ratio, int progress);

private:
    // A template may leave any of these out.
    OptionalRef<Label> m_TxtRatio;
    OptionalRef<Label> m_TxtProgress;
    OptionalRef<GameObject> m_EffectDownloading;
    OptionalRef<Slider> m_Gauge;
    int downloadValue = 0;

    OVLO_DESCRIBE(LoadingWindowView, (WindowViewBase), m_TxtRatio, m_TxtProgress,
                  m_EffectDownloading, m_Gauge)
};

/// Runs the confirmed download, shows how far it has come, and then goes on to the field. It never
/// closes: a failure's dialog opens over it.
class LoadingWindow : public Window<LoadingWindowView> {
public:
    /// The last step before the field, also when there was nothing to download.
    static void FadeToField();

protected:
    void OnOpenAniEnd(WindowParameter& p) override;

private:
    void OnAssetBundleLoadStart();
    void OnAssetBundleLoading();
    void OnAssetBundleLoaded();

    OVLO_DESCRIBE(LoadingWindow, (WindowBase))
};

}  // namespace Ovlo
