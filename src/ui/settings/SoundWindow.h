#pragma once

#include "engine/widgets/Slider.h"
#include "ui/WindowBase.h"

namespace Ovlo {

struct SoundWindowPara : WindowParameter {};

/// The two sliders. They open at the present volumes and pass each change on to the window.
class SoundWindowView : public WindowViewBase {
public:
    FloatParameterDel OnSetVolumeBgmEvent;
    FloatParameterDel OnSetVolumeSeEvent;

    void OnSetVolumeBGM(float value) { OnSetVolumeBgmEvent(value); }
    void OnSetVolumeSE(float value) { OnSetVolumeSeEvent(value); }

    void OnOpenBeforAni(WindowParameter& p) override;

private:
    Ref<Slider> m_SliderBGM;
    Ref<Slider> m_SliderSE;

    OVLO_DESCRIBE(SoundWindowView, (WindowViewBase), m_SliderBGM, m_SliderSE, OnSetVolumeBGM,
                  OnSetVolumeSE)
};

/// The volume settings. A slider takes effect at once; there is nothing to confirm.
class SoundWindow : public Window<SoundWindowView, SoundWindowPara> {
protected:
    void SettingView() override;

private:
    void OnSetBGM(float value);
    void OnSetSE(float value);

    OVLO_DESCRIBE(SoundWindow, (WindowBase))
};

}  // namespace Ovlo
