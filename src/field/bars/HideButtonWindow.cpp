#include "field/bars/HideButtonWindow.h"

#include "engine/scene/ComponentType.h"
#include "field/FieldManager.h"
#include "field/guides/TutorialGuidePoper.h"

namespace Ovlo {

const RegisterComponents<HideButtonWindow, HideButtonWindowView> registered;

namespace {

void SetHideButton(bool isHide) {
    if (const Ref<FieldManager> field = FieldManager::Instance()) {
        field->SetHideButton(isHide);
    }
}

}  // namespace

void HideButtonWindow::OnOpenBeforeAni(WindowParameter& p) {
    WindowBase::OnOpenBeforeAni(p);
    TutorialGuidePoper::Instance()->Send(GuideID::Screenshot);
}

void HideButtonWindow::OnOpenAniEnd(WindowParameter& p) {
    WindowBase::OnOpenAniEnd(p);
    SetHideButton(true);
}

// Not in the close control: a refresh of the field closes this window too.
void HideButtonWindow::OnCloseBeforeAni() {
    WindowBase::OnCloseBeforeAni();
    SetHideButton(false);
}

}  // namespace Ovlo
