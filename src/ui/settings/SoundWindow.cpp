/*
 * Sets two sliders to the sound manager's present volumes before the window opens, and carries
 * later changes from the view through its two delegates to the window, which hands them to the
 * manager.
 */
#include "ui/settings/SoundWindow.h"

#include "engine/scene/ComponentType.h"
#include "sound/SoundManager.h"

namespace Ovlo {

const RegisterComponents<SoundWindow, SoundWindowView> registered;

void SoundWindowView::OnOpenBeforAni(WindowParameter&) {
    m_SliderBGM->SetValue(SoundManager::Instance()->globalBgmVolume());
    m_SliderSE->SetValue(SoundManager::Instance()->globalSeVolume());
}

void SoundWindow::SettingView() {
    WindowBase::SettingView();
    View().OnSetVolumeBgmEvent = [this](float value) { OnSetBGM(value); };
    View().OnSetVolumeSeEvent = [this](float value) { OnSetSE(value); };
}

void SoundWindow::OnSetBGM(float value) {
    // Values outside 0 to 1 are cut to the nearer end, so 1.2 is set as 1.
    SoundManager::Instance()->SetBGM(Clamp01(value));
}

void SoundWindow::OnSetSE(float value) {
    SoundManager::Instance()->SetSE(Clamp01(value));
}

}  // namespace Ovlo
