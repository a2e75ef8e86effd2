#pragma once

#include "ui/WindowBase.h"

// The scene "AssetLoad", which the player passes once: the tutorial runs on the packaged bundles,
// and here the rest of the content is downloaded.

namespace Ovlo {

class AssetLoadMainWindowView : public WindowViewBase {
    OVLO_DESCRIBE(AssetLoadMainWindowView, (WindowViewBase))
};

/// The backdrop of the size check and the confirmation, until the loading window takes over.
class AssetLoadMainWindow : public Window<AssetLoadMainWindowView> {
protected:
    void OnOpenAniEnd(WindowParameter& p) override;

private:
    void DownloadAssetBundle();
    void OnOpenLoadingWindow();
    static void OnOpenField();

    OVLO_DESCRIBE(AssetLoadMainWindow, (WindowBase))
};

/// Leaves the tutorial's sound and content behind.
class AssetLoadUIManager : public BaseUIManager {
public:
    void Init() override;

    OVLO_DESCRIBE(AssetLoadUIManager, (BaseUIManager))
};

/// Starts the scene: readies its window manager and opens the backdrop.
class AssetLoadingSceneManager : public Component {
protected:
    void OnStarted() override;

    OVLO_DESCRIBE(AssetLoadingSceneManager, (Component))
};

}  // namespace Ovlo
