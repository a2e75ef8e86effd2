#include "app/title/TitleMainWindow.h"

#include "engine/scene/ComponentType.h"
#include "sound/SoundManager.h"

namespace Ovlo {

const RegisterComponents<TitleMainWindow, TitleMainWindowView> registered;

void TitleMainWindowView::OnOpenBeforAni(WindowParameter& p) {
    BtnTap->SetActive(!dynamic_cast<TitleMainWindowPara&>(p).IsAutoGoField);
    buttonMenu->OnClick.AddListener([this] { OnClickMenuListener(); });
}

void TitleMainWindow::SettingView() {
    // PENDING(client): the road to the field, the menu and the user id.
    View().AppVersionChanged(Application::Info().version);
}

void TitleMainWindow::OnOpenAniEnd(WindowParameter& p) {
    WindowBase::OnOpenAniEnd(p);
    SoundManager::Instance()->PreloadLocal();
    SoundManager::Instance()->PlayBGM(BGM::Title, 0);
}

}  // namespace Ovlo
