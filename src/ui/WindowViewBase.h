#pragma once

#include "engine/scene/Component.h"
#include "ui/WindowParameter.h"

namespace Ovlo {

class Animator;

/// The widgets of a window, on the same object as the window itself, which calls these hooks.
class WindowViewBase : public Component {
public:
    NoParameterDel OnCloseEvent;

    void Init(GameObject& content);
    void PlayOpenAni();
    void PlayCloseAni();
    void SetAnimatorEnabled(bool isEnabled);
    void OnClick_Close() { OnCloseEvent(); }

    virtual void OnOpenBeforAni(WindowParameter&) {}
    virtual void OnOpenAniEnd(WindowParameter&) {}
    virtual void OnReopenBeforAni(WindowParameter&) {}
    virtual void OnReopenAniEnd(WindowParameter&) {}
    virtual void OnCloseBeforAni() {}
    virtual void OnCloseAniEnd() {}

private:
    Ref<Animator> animator;

    OVLO_DESCRIBE(WindowViewBase, (Component), OnClick_Close)
};

/// Base of a window's model: reactive properties that its view subscribes to.
struct WindowModelBase {};

/// Receives the last frame's event of a window's open and close animations.
class WindowAniEvent : public Component {
public:
    NoParameterDel OnOpenAniEndEvent;
    NoParameterDel OnCloseAniEndEvent;

    void OnOpenAniEnd() { OnOpenAniEndEvent(); }
    void OnCloseAniEnd() { OnCloseAniEndEvent(); }

    OVLO_DESCRIBE(WindowAniEvent, (Component), OnOpenAniEnd, OnCloseAniEnd)
};

/// Swallows those events, so that something inside a window can play the same animations.
class AniEvent : public Component {
public:
    void OnOpenAniEnd() {}
    void OnCloseAniEnd() {}

    OVLO_DESCRIBE(AniEvent, (Component), OnOpenAniEnd, OnCloseAniEnd)
};

}  // namespace Ovlo
