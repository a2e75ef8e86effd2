#pragma once

#include <vector>

#include "engine/widgets/Canvas.h"
#include "foundation/Singleton.h"

namespace Ovlo {

/// Binds the game to the device: it fits the windows to the screen, ticks the server clock, hands
/// the back key to the top window, and acts on pause and resume.
class AppControl : public PersistentSingleton<AppControl> {
public:
    /// The side of the reference screen that the canvases match.
    enum class MatchSizeType { Width, Heght };

    static constexpr float DEFULT_WIDTH = 750;
    static constexpr float DEFULT_HEIGHT = 1334;
    static constexpr MatchSizeType DEFULT_SIZE_TYPE = MatchSizeType::Heght;

    /// How far the safe area lies off centre, in reference units.
    Vec2 CenterPos() const { return centerPos; }
    /// Reference units for each screen pixel.
    float Scale() const { return scale; }

    void SettingCanvas(const std::vector<Ref<Canvas>>& canvas,
                       const std::vector<Ref<GameObject>>& panel) const;
    /// Asks first.
    void QuitApp();

protected:
    void Initialize() override;
    void OnUpdate() override;
    void OnPaused(bool isPaused) override;

private:
    static void SetLocalPush(bool pause);

    MatchSizeType m_SizeType = DEFULT_SIZE_TYPE;
    /// In reference units.
    Vec2 safeSize{1, 1};
    Vec2 centerPos{0, 0};
    float scale = 1;

    OVLO_DESCRIBE(AppControl, ())
};

}  // namespace Ovlo
