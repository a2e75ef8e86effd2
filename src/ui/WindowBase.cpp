/*
 * Carries a window from opening to closing and back from stand-by, along one of three paths: at
 * once, by the pop-up animation, or behind a fade to black. The paths meet again in `OnOpen` and
 * `OnClose`, which are reached directly, through the animation's end events, or through the fade's
 * callback. `Init` must have succeeded before the other steps run, since they use the manager,
 * view and content it finds. The state flags decide which requests are accepted meanwhile.
 */
#include "ui/WindowBase.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/widgets/Canvas.h"
#include "foundation/Helper.h"
#include "sound/SoundManager.h"
#include "ui/UiHooks.h"

namespace Ovlo {

namespace {

constexpr const char* MISSING_PARTS =
    "a view, a \"content\" with an animator, or a receiver of animation events";

}  // namespace

std::string_view WindowBase::WindowName() const {
    return Type() ? Type()->name : TYPE_NAME;
}

// Worked out afresh at each step, so a hook can still change the path. A forced cut beats both
// flags, and the fade beats the animation: with both flags set the window fades.
WindowBase::Mode WindowBase::CurrentMode() const {
    if (IsForceAniCut) {
        return Mode::Instant;
    }
    if (parameter->IsOpenCloseAniWithFade) {
        return Mode::Fade;
    }
    return parameter->IsPlayOpenCloseAnime ? Mode::Animator : Mode::Instant;
}

NoParameterDel WindowBase::WhileAlive(std::function<void()> step) {
    return [self = Ref(this), step = std::move(step)] {
        if (self) {
            step();
        }
    };
}

bool WindowBase::OpenWindow(std::shared_ptr<WindowParameter> p) {
    // Set before `Init`, because overrides of `SettingView` already read their texts from the
    // parameter.
    parameter = Accept(p ? std::move(p) : std::make_shared<WindowParameter>());
    IsForceAniCut = false;
    if (!Init()) {
        return false;
    }
    BeginOpening();
    return true;
}

bool WindowBase::Init() {
    baseUIManager = BaseUIManager::Instance();
    const Ref<WindowAniEvent> aniEvent = Owner().GetComponentInChildren<WindowAniEvent>();
    content = Helper::FindChild(Ref(&Owner()), "content");
    m_View = GetComponent<WindowViewBase>();
    // Half made and registered, it would hold its class and the back key for ever.
    if (!aniEvent || !content || !content->GetComponent<Animator>() || !m_View) {
        Log::Fault(std::string(WindowName()) + ": its template lacks " + MISSING_PARTS);
        SetActive(false);
        Owner().Destroy();
        return false;
    }
    baseUIManager->AddWindow(this);
    aniEvent->OnOpenAniEndEvent = [this] { OnOpen(); };
    aniEvent->OnCloseAniEndEvent = [this] { OnClose(); };
    // Hands the view its animator, which `Conceal` and the animations use later.
    m_View->Init(*content);
    SettingView();
    SettingModel();
    return true;
}

void WindowBase::SettingView() {
    m_View->OnCloseEvent = [this] { OnBackButton(); };
}

// `Init` is not run again, so the view and model keep what they were given. `isReopen` stays true
// from here on, which keeps the parameter's open callbacks to the first showing.
void WindowBase::ReopenWindow() {
    isReopen = true;
    SetActive(true);
    BeginOpening();
}

void WindowBase::BeginOpening() {
    isInOpenAni = isOpen = true;
    isInCloseAni = false;
    if (CurrentMode() != Mode::Fade) {
        return RunOpenSteps();
    }
    // Unseen until the screen is black; the hooks then run under the cover with the content at
    // full size.
    Conceal();
    baseUIManager->FadeIn(WhileAlive([this] {
        content->scale = Vec2(1);
        RunOpenSteps();
    }));
}

void WindowBase::RunOpenSteps() {
    if (isReopen) {
        OnReopenBeforeAni(*parameter);
    } else {
        OnOpenBeforeAni(*parameter);
        parameter->OnOpen();
    }
    // One of those may have closed the window again.
    if (isOpen) {
        // A hook that has set `isWaitingData` stops the opening here, and
        // `OnReceiveDataFromServer` takes it up again.
        isWaitingData ? Conceal() : OpenWindowFunc();
    }
}

void WindowBase::Conceal() {
    m_View->SetAnimatorEnabled(false);
    content->scale = Vec2(0);
}

void WindowBase::OnReceiveDataFromServer() {
    // Clears the flag as it reads it, so a second arrival of data does not open the window twice.
    if (std::exchange(isWaitingData, false)) {
        OpenWindowFunc();
    }
}

void WindowBase::OpenWindowFunc() {
    if (IsPlaySeOnOpenClose) {
        SoundManager::Instance()->PlaySE(SE::SE_WinOpen);
    }
    SetActive(true);
    content->scale = Vec2(1);
    if (CurrentMode() == Mode::Animator) {
        BlockInputForAnimation();
        m_View->PlayOpenAni();
        // Keeps the content unseen until the animation scales it. `OnOpen` then comes from the
        // animation's end event, not from here.
        content->scale = Vec2(0);
        return;
    }
    m_View->SetAnimatorEnabled(false);
    // The close animation of an earlier showing may have faded it out.
    if (const auto group = content->GetComponent<CanvasGroup>()) {
        group->alpha = 1;
    }
    if (CurrentMode() == Mode::Fade) {
        return ClearScreenThen(&WindowBase::OnOpen);
    }
    // The forced cut is used up, so the next close goes by the parameter's flags again.
    IsForceAniCut = false;
    OnOpen();
}

void WindowBase::OnOpen() {
    if (isReopen) {
        OnReopenAniEnd(*parameter);
    } else {
        OnOpenAniEnd(*parameter);
        parameter->OnOpenAniEnd();
    }
    baseUIManager->ForbidAllPlayerUIInput(false);
    // Cleared after the hooks: after an animation, a close asked for by one of them is still
    // refused.
    isInAni = isInOpenAni = false;
}

void WindowBase::Close(bool destroys) {
    // `isInAni` covers the animation only; `isInCloseAni` also refuses a second close during a
    // fade, and stays set until the window is opened again.
    if (isInAni || isInCloseAni || !isOpen || IsDestroyed()) {
        return;
    }
    isInCloseAni = true;
    isDestroyOnClose = destroys;
    CloseWindowFunc();
}

void WindowBase::CloseWindowFunc() {
    if (CurrentMode() == Mode::Fade) {
        return baseUIManager->FadeIn(WhileAlive([this] {
            // Under black, the window is announced as closing and hidden, so the screen clears
            // onto what lies behind it.
            AnnounceClose();
            SetActive(false);
            ClearScreenThen(&WindowBase::OnClose);
        }));
    }
    AnnounceClose();
    if (CurrentMode() == Mode::Animator) {
        BlockInputForAnimation();
        return m_View->PlayCloseAni();
    }
    IsForceAniCut = false;
    OnClose();
}

void WindowBase::AnnounceClose() {
    OnCloseBeforeAni();
    parameter->OnClose();
}

void WindowBase::OnClose() {
    SetActive(false);
    baseUIManager->ForbidAllPlayerUIInput(false);
    // Off the manager's list before the callbacks below, so that they no longer find this window
    // among the open ones.
    baseUIManager->RemoveWindow(this);
    isInAni = isOpen = false;
    OnCloseAniEnd();
    parameter->OnCloseAniEnd();
    if (isDestroyOnClose) {
        baseUIManager->OpenStanByWindow(false);
        Owner().Destroy();
    } else {
        baseUIManager->SetStandByWindow(Owner());
    }
    // Comes last, when this window has left the list and the stand-by stack has had its turn.
    baseUIManager->OpenWaitingWindows();
}

void WindowBase::BlockInputForAnimation() {
    baseUIManager->ForbidAllPlayerUIInput(true);
    isInAni = true;
}

void WindowBase::ClearScreenThen(void (WindowBase::*step)()) {
    // A cancelled fade-out counts once: the step runs under black and the flag is back to true for
    // the next fade. The member pointer still calls a subclass's override.
    if (std::exchange(IsAutoFedeOut, true)) {
        baseUIManager->FadeOut(WhileAlive([this, step] { (this->*step)(); }));
    } else {
        (this->*step)();
    }
}

void WindowBase::RunCallback() {
    // Emptied before it runs, so a new `callback` set from inside it is kept.
    std::exchange(callback, nullptr)();
}

void WindowBase::Hide(bool isHide) {
    if (content) {
        content->SetActive(!isHide);
    }
}

void WindowBase::FixScrollbar(Scrollbar& scrollbar) const {
    if (isInAni) {
        scrollbar.SetValue(1);
    }
}

void WindowBase::OnDeviceBackButton() {
    UiHooks::confirmQuit();
}

void WindowBase::OnLateUpdate() {
    if (fixScrollRect && isInOpenAni) {
        fixScrollRect->SetVerticalNormalizedPosition(1);
    }
}

void WindowBase::OnDestroyed() {
    if (baseUIManager) {
        // Also reached after `OnClose` or a failed `Init`, so the manager must accept a window
        // that is not on its list.
        baseUIManager->RemoveWindow(this);
    }
    // A callback that keeps this window would otherwise keep it, and itself, for ever.
    if (parameter.use_count() == 1) {
        parameter->OnOpen = parameter->OnOpenAniEnd = nullptr;
        parameter->OnClose = parameter->OnCloseAniEnd = nullptr;
    }
}

}  // namespace Ovlo
