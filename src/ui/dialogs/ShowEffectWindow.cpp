#include "ui/dialogs/ShowEffectWindow.h"

#include <utility>

#include "engine/scene/ComponentType.h"
#include "ui/UiHooks.h"

namespace Ovlo {

const RegisterComponents<ShowEffectWindow, ShowEffectWindowView> registered;

void UIEffectBase::Init(const UIEffectParameter* para) {
    if (para) {
        m_CallbackOnEniEnd = para->CallbackOnAniEnd;
    }
}

void ShowEffectWindow::OnOpenBeforeAni(WindowParameter& p) {
    WindowBase::OnOpenBeforeAni(p);
    UIEffectParameter* const effect = Para().Parameter.get();
    const Ref<GameObject> object = effect ? UiHooks::takeEffect(effect->EffectName()) : nullptr;
    if (!object) {
        return;
    }
    m_Effect = object->GetComponent<UIEffectBase>();
    if (!m_Effect) {
        return UiHooks::returnEffect(object);
    }
    effect->CallbackOnAniEnd = [self = Ref(this), openers = effect->CallbackOnAniEnd] {
        openers();
        if (self) {
            self->CloseWindow();
        }
    };
    object->SetParent(m_Content);
    object->SetLocalPosition({0, 0});
    object->scale = Vec2(1);
    m_Effect->Init(effect);
}

void ShowEffectWindow::OnOpenAniEnd(WindowParameter& p) {
    WindowBase::OnOpenAniEnd(p);
    if (!m_Effect) {
        return CloseWindow();
    }
    m_Effect->SetActive(true);
    m_Effect->OnAniStart();
}

void ShowEffectWindow::OnCloseBeforeAni() {
    WindowBase::OnCloseBeforeAni();
    if (const Ref<UIEffectBase> effect = std::exchange(m_Effect, nullptr)) {
        effect->SetActive(false);
        UiHooks::returnEffect(effect->Owner());
    }
}

}  // namespace Ovlo
