#pragma once

#include "engine/widgets/Button.h"
#include "sound/SoundIds.h"

namespace Ovlo {

/// What the tutorial's guiding surface can pass a tap on to.
class ITutorialPointerClickHander {
public:
    virtual ~ITutorialPointerClickHander() = default;
    virtual void OnTutorialPointerClick(const PointerEvent& event) = 0;
};

/// The sound effects that suit a button; the values are those of `SE`.
enum class SE_Button {
    None = 0,
    SE_Positive = 2,
    SE_Negative = 5,
    SE_CharaTouch = 11,
    SE_Positive1 = 1,
    SE_Positive2 = 2,
    SE_Positive3 = 3,
    SE_Negative1 = 4,
    SE_Negative2 = 5,
    SE_Negative3 = 6
};
OVLO_DESCRIBE_ENUM(SE_Button, None, SE_Positive, SE_Negative, SE_CharaTouch, SE_Positive1,
                   SE_Positive2, SE_Positive3, SE_Negative1, SE_Negative2, SE_Negative3)

/// The button of every window: it clicks with a sound, and shows a cover while it cannot be
/// pressed.
class ButtonExtension : public Selectable,
                        public IPointerClickHandler,
                        public ITutorialPointerClickHander {
public:
    SE_Button SE_OnClick = SE_Button::None;
    Event<> OnClick;

    bool IsInteractable() const override;
    void OnPointerDown(const PointerEvent&) override {}
    void OnPointerClick(const PointerEvent& event) override;
    void OnTutorialPointerClick(const PointerEvent& event) override { OnPointerClick(event); }

protected:
    void OnDisabled() override;
    void OnLayout() override;

private:
    void ShowCover(bool isShown) const;

    OptionalRef<GameObject> m_CoverOnDisabled;

    OVLO_DESCRIBE(ButtonExtension, (Selectable), m_CoverOnDisabled, SE_OnClick, OnClick)
};

/// Gives the plain button beside it a click sound.
class ButtonSEPlayer : public Component {
protected:
    void OnStarted() override;

private:
    SE se = SE::SE_001;

    OVLO_DESCRIBE(ButtonSEPlayer, (Component), se)
};

/// A strip of tabs. The chosen one cannot be pressed, and `middleObject` lies between it and the
/// others. All of them are children of one parent.
class TabExtension : public Component {
public:
    std::vector<Ref<ButtonExtension>> buttons;

    /// Brings the chosen tab to the front.
    void OnTabChanged(int index);
    /// Sends the chosen tab to the back.
    void OnTabChanged(Ref<ButtonExtension> button);

private:
    void PlaceMiddle(int position) const;

    OptionalRef<GameObject> middleObject;

    OVLO_DESCRIBE(TabExtension, (Component), buttons, middleObject)
};

namespace ExUtility {

inline Event<>& OnClickAsObservable(const Ref<ButtonExtension>& button) {
    return button->OnClick;
}

}  // namespace ExUtility

}  // namespace Ovlo
