#pragma once

#include <string>

#include "field/visitors/CharaControl.h"
#include "ui/WindowBase.h"

namespace Ovlo {

struct CharaUpWindowPara : WindowParameter {
    explicit CharaUpWindowPara(int charaId = 0) : WindowParameter(true), CharaID(charaId) {}

    int CharaID;
};

/// The stage of a close-up: the character's place, its speech balloon and the tap mark.
class CharaUpWindowView : public WindowViewBase {
public:
    static constexpr Vec2 ADD_ON_MOVE{0, 100};

    Ref<GameObject> CharaParent() const { return m_CharaParent; }
    /// Places the character for that tick of its slide; true when it has come to rest.
    bool MoveChara(float count);
    void SetActiveMessage(bool isActive) { speech->SetActive(isActive); }
    void SetActiveBtn(bool isActive) { m_BtnImg->SetActive(isActive); }

    void OnOpenBeforAni(WindowParameter& p) override;
    void OnCloseBeforAni() override;

protected:
    virtual void OnMoveCharaEnd() {}

private:
    Ref<GameObject> m_CharaParent;
    Ref<GameObject> speech;
    Ref<GameObject> m_BtnImg;
    Vec2 m_DefaultCharaPos{0, 0};
    Vec2 m_FirstCharaPos{0, 0};

    OVLO_DESCRIBE(CharaUpWindowView, (WindowViewBase), m_CharaParent, speech, m_BtnImg,
                  m_DefaultCharaPos, m_FirstCharaPos)
};

/// Base of the windows that show one character large. It slides the character up and hands over to
/// the subclass; a tap closes it once that allows it.
class CharaUpWindow : public Window<CharaUpWindowView, CharaUpWindowPara> {
protected:
    /// The slide has ended.
    virtual void OnDisplayCharaAniEnd() { m_IsCloseOnClick = true; }
    virtual void OnCloseEvent();

    void SettingView() override;
    void OnOpenBeforeAni(WindowParameter& p) override;
    void OnOpenAniEnd(WindowParameter& p) override;

    /// Has the character play a message animation, and goes on when that is over.
    void Speak(NoParameterDel next);
    /// Floats the bonus up over the character, and keeps all taps away from now on.
    void ShowBonus(const Item& bonus, CharaState state, std::function<void()> next);
    /// Lets taps through again, the next of which closes the window.
    void AllowClose();
    /// The same, and shows the tap mark.
    void InviteClose();

    /// Empty when the character's content is not loaded.
    Ref<CharaControl> m_CharaCon;
    bool m_IsCloseOnClick = false;

private:
    Subscription slide;
};

/// What a character says, with the player's name in it.
std::string AddressPlayer(std::string_view line);

}  // namespace Ovlo
