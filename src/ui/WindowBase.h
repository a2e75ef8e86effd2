#pragma once

#include <memory>

#include "engine/widgets/ScrollRect.h"
#include "ui/BaseUIManager.h"
#include "ui/WindowViewBase.h"

namespace Ovlo {

/// The life of a window: it opens, closes for good or onto the stand-by stack, and reopens from
/// there, calling its own hooks, its view's and its parameter's in a fixed order.
class WindowBase : public Component {
public:
    bool IsCanOpenMultiple = false;
    bool IsPlaySeOnOpenClose = true;
    UICanvas ParentCanvas = UICanvas::Middle;

    /// The name of its class, which is also its template's.
    std::string_view WindowName() const;
    /// The class of view that its template must carry.
    virtual std::string_view ScriptView() const { return WindowViewBase::TYPE_NAME; }

    bool IsOpen() const { return isOpen; }
    bool IsReopen() const { return isReopen; }
    bool IsInOpenAni() const { return isInOpenAni; }
    bool IsInCloseAni() const { return isInCloseAni; }
    bool IsDestroyOnClose() const { return isDestroyOnClose; }
    const std::shared_ptr<WindowParameter>& Parameter() const { return parameter; }

    /// These two are the manager's to call. False when the template lacks a part: the window
    /// is then neither open nor kept.
    bool OpenWindow(std::shared_ptr<WindowParameter> p);
    void ReopenWindow();

    /// Both are refused while the pop-up animation plays, and once a close has begun.
    void CloseWindow() { Close(true); }
    void CloseWindowAndSetStandBy() { Close(false); }

    /// Shows a window that has set `isWaitingData`.
    void OnReceiveDataFromServer();
    /// The next open, reopen or close happens at once.
    void ForceCutAni() { IsForceAniCut = true; }
    /// The running or next fade leaves the screen black.
    void CancelAutoFedeout() { IsAutoFedeOut = false; }
    void Hide(bool isHide);
    void FixScrollbar(Scrollbar& scrollbar) const;

    /// The close button on the screen.
    virtual void OnBackButton() { CloseWindow(); }
    /// The device's back key, when this window is on top. It asks whether to quit.
    virtual void OnDeviceBackButton();

protected:
    /// These two run once, before the first open. Overrides call the base first.
    virtual void SettingView();
    virtual void SettingModel() {}

    // Each of these passes on to the view's hook of the same meaning.
    virtual void OnOpenBeforeAni(WindowParameter& p) { m_View->OnOpenBeforAni(p); }
    virtual void OnOpenAniEnd(WindowParameter& p) { m_View->OnOpenAniEnd(p); }
    virtual void OnReopenBeforeAni(WindowParameter& p) { m_View->OnReopenBeforAni(p); }
    virtual void OnReopenAniEnd(WindowParameter& p) { m_View->OnReopenAniEnd(p); }
    virtual void OnCloseBeforeAni() { m_View->OnCloseBeforAni(); }
    virtual void OnCloseAniEnd() { m_View->OnCloseAniEnd(); }

    /// The end of every open and reopen, and of every close.
    virtual void OnOpen();
    virtual void OnClose();

    void OnLateUpdate() override;
    void OnDestroyed() override;

    /// The parameter to go by when opened with `given`.
    virtual std::shared_ptr<WindowParameter> Accept(std::shared_ptr<WindowParameter> given) const {
        return given;
    }
    /// Runs `callback`, once.
    void RunCallback();
    /// Makes a closure over `this` safe to hand on: it does nothing once the window is destroyed.
    NoParameterDel WhileAlive(std::function<void()> step);

    std::shared_ptr<WindowParameter> parameter;
    Ref<BaseUIManager> baseUIManager;
    Ref<WindowViewBase> m_View;
    /// The part that is scaled, shown and animated.
    Ref<GameObject> content;
    /// What a subclass has chosen to do at the end of its close.
    NoParameterDel callback;
    bool isInAni = false;
    bool isWaitingData = false;

private:
    enum class Mode { Instant, Animator, Fade };

    Mode CurrentMode() const;
    /// False, and the window is on its way out, when its template lacks a part.
    bool Init();
    void BeginOpening();
    void RunOpenSteps();
    void OpenWindowFunc();
    void Conceal();
    void Close(bool destroys);
    void CloseWindowFunc();
    void AnnounceClose();
    void BlockInputForAnimation();
    void ClearScreenThen(void (WindowBase::*step)());

    /// Held at its top while the window opens.
    OptionalRef<ScrollRect> fixScrollRect;
    bool isOpen = false;
    bool isReopen = false;
    bool isInOpenAni = true;
    bool isInCloseAni = false;
    bool isDestroyOnClose = true;
    bool IsAutoFedeOut = true;
    bool IsForceAniCut = false;

    OVLO_DESCRIBE(WindowBase, (Component), IsCanOpenMultiple, IsPlaySeOnOpenClose, ParentCanvas,
                  fixScrollRect, OnBackButton)
};

/// Gives a window its own classes of view and parameter:
///
///     class SoundWindow : public Window<SoundWindowView, SoundWindowPara>
///
/// Opened with any other parameter, it takes that one's flags and callbacks and the defaults for
/// the rest, so `Para()` is always of the right class.
template <class ViewType, class ParaType = WindowParameter, class Base = WindowBase>
class Window : public Base {
public:
    std::string_view ScriptView() const override { return ViewType::TYPE_NAME; }

protected:
    ViewType& View() const { return *this->m_View.template As<ViewType>(); }
    ParaType& Para() const { return dynamic_cast<ParaType&>(*this->parameter); }

    std::shared_ptr<WindowParameter> Accept(std::shared_ptr<WindowParameter> given) const override {
        if (std::dynamic_pointer_cast<ParaType>(given)) {
            return given;
        }
        const std::shared_ptr<WindowParameter> own = std::make_shared<ParaType>();
        *own = *given;
        return own;
    }
};

}  // namespace Ovlo
