#pragma once

#include "engine/input/PointerHandlers.h"

namespace Ovlo {

/// Base of the controls. It shades itself while it is pressed, or cannot be.
class Selectable : public Component, public IPointerDownHandler {
public:
    bool interactable = true;
    Color pressedTint{0.88f, 0.88f, 0.88f, 1};
    Color disabledTint{1, 1, 1, 0.45f};

    /// Its own flag, and those of the canvas groups above it.
    virtual bool IsInteractable() const;

    void OnPointerDown(const PointerEvent&) override { isPressed = true; }
    void OnPointerUp(const PointerEvent&) override { isPressed = false; }

protected:
    void OnDisabled() override { isPressed = false; }
    void OnStage(Staging& staging) override;

private:
    bool isPressed = false;

    OVLO_DESCRIBE(Selectable, (Component), interactable, pressedTint, disabledTint)
};

/// Raises `onClick` when it is tapped while it can be pressed.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEvent& event) override;

    OVLO_DESCRIBE(Button, (Selectable), onClick)
};

/// A switch. It shows `onMark` while it is on, and `offMark` while it is off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;

    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnCreated() override { SetIsOnWithoutNotify(isOn); }

private:
    bool isOn = false;
    OptionalRef<GameObject> onMark;
    OptionalRef<GameObject> offMark;

    OVLO_DESCRIBE(Toggle, (Selectable), isOn, onMark, offMark, onValueChanged)
};

}  // namespace Ovlo
