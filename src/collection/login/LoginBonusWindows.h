#pragma once

#include <string>
#include <vector>

#include "engine/widgets/Label.h"
#include "model/collection/LoginBonusData.h"
#include "ui/WindowBase.h"

namespace Ovlo {

class CharaControl;

/// Base of the windows that present a login bonus. The next one opens as soon as this one begins to
/// close, and may cut its fade short.
class LoginBonusWindowBase : public WindowBase {
public:
    /// Ends the window at once, if it has not ended by itself.
    void ForceDestory();
};

struct LoginBonusWindowPara : WindowParameter {
    explicit LoginBonusWindowPara(const LoginBonusInfo& info = {})
        : CharaID(info.chara_id), Comment(info.serif), BonusData(info.bonus_object_list) {
        IsOpenCloseAniWithFade = true;
    }

    int CharaID;
    std::string Comment;
    std::vector<BonusItemData> BonusData;
};

class LoginBonusWindowView : public WindowViewBase {
public:
    void SetActiveComment(bool isActive) { speech->SetActive(isActive); }
    void SetActiveTouch(bool isActive) { m_ImgTouch->SetActive(isActive); }

    void OnOpenBeforAni(WindowParameter& p) override;
    void OnOpenAniEnd(WindowParameter& p) override;

private:
    Ref<GameObject> speech;
    Ref<Label> m_TxtComment;
    Ref<GameObject> m_ImgTouch;

    OVLO_DESCRIBE(LoginBonusWindowView, (WindowViewBase), speech, m_TxtComment, m_ImgTouch)
};

/// A character greets the player, and the first object of the bonus floats up over it.
class LoginBonusWindow
    : public Window<LoginBonusWindowView, LoginBonusWindowPara, LoginBonusWindowBase> {
protected:
    void SettingView() override;
    void OnOpenBeforeAni(WindowParameter& p) override;
    void OnOpenAniEnd(WindowParameter& p) override;

private:
    void PlayLoginAnimation();
    void EndLoginAnimation();
    void InviteClose();
    void OnCloseEvent();

    Ref<GameObject> m_CharaParent;
    Ref<CharaControl> charaCon;
    bool IsCloseOnClick = false;

    OVLO_DESCRIBE(LoginBonusWindow, (WindowBase), m_CharaParent)
};

struct LoginBonusPictWindowPara : WindowParameter {
    explicit LoginBonusPictWindowPara(const LoginBonusInfo& info = {}, Sprite banner = nullptr)
        : Banner(std::move(banner)), Comment(info.serif) {}

    Sprite Banner;
    std::string Comment;
};

class LoginBonusPictWindowView : public WindowViewBase {
public:
    void OnOpenBeforAni(WindowParameter& p) override;

private:
    Ref<Image> m_Banner;
    Ref<Label> m_Comment;

    OVLO_DESCRIBE(LoginBonusPictWindowView, (WindowViewBase), m_Banner, m_Comment)
};

/// A banner with a few words.
class LoginBonusPictWindow
    : public Window<LoginBonusPictWindowView, LoginBonusPictWindowPara, LoginBonusWindowBase> {
    OVLO_DESCRIBE(LoginBonusPictWindow, (WindowBase))
};

}  // namespace Ovlo
