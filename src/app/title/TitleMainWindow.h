#pragma once

#include "engine/widgets/Label.h"
#include "ui/WindowBase.h"
#include "ui/widgets/ButtonExtension.h"

namespace Ovlo {

class ApiPackBase;

struct TitleMainWindowPara : WindowParameter {
    explicit TitleMainWindowPara(bool isAutoGo = false) : IsAutoGoField(isAutoGo) {}

    /// Sets off for the field without a tap.
    bool IsAutoGoField;
};

class TitleMainWindowView : public WindowViewBase {
public:
    NoParameterDel OnGoFieldEvent;
    NoParameterDel OnClickMenuListener;

    void OnClick_TapStart() { OnGoFieldEvent(); }
    void AppVersionChanged(const std::string& version) { textAppVersion->text = "ver" + version; }
    void CryptIdChanged(const std::string& id) { textCryptId->text = "ユーザーID:" + id; }
    /// The start area.
    GameObject& GetBtnTap() const { return *BtnTap; }

    void OnOpenBeforAni(WindowParameter& p) override;
    void OnReopenBeforAni(WindowParameter&) override { BtnTap->SetActive(true); }

private:
    Ref<GameObject> BtnTap;
    Ref<ButtonExtension> buttonMenu;
    Ref<Label> textAppVersion;
    Ref<Label> textCryptId;

    OVLO_DESCRIBE(TitleMainWindowView, (WindowViewBase), BtnTap, buttonMenu, textAppVersion,
                  textCryptId, OnClick_TapStart)
};

/// The title, and the road from a tap on it to the field: the choice of server, the terms and the
/// registration of a new player, the service check, and the content. The start area is hidden on
/// the way, and shows again wherever the player turns back.
class TitleMainWindow : public Window<TitleMainWindowView, TitleMainWindowPara> {
public:
    static constexpr float WAIT_TIME_ON_AUTO = 2;

    void AutoGo();
    void StopAutoGo() { disposable.Dispose(); }

protected:
    void SettingView() override;
    void OnOpenAniEnd(WindowParameter& p) override;

private:
    void TapStart();
    void UserRegister();
    void GoField();
    void CheckTerms();
    void UpdateTerms();
    void UpdateAssetBundle();
    Routine OpenFieldOnTutorial();
    void OnOpenLoadingWindow();
    void OnOpenField();

    void OpenTitleMenu();
    void AskConsent(bool reTerms, void (TitleMainWindow::*onAgree)());
    void Send(const std::shared_ptr<ApiPackBase>& pack);
    void ShowStartArea() { View().GetBtnTap().SetActive(true); }
    /// The step as a callback, which does nothing once the title is gone.
    NoParameterDel Then(void (TitleMainWindow::*step)());

    /// The pending automatic start.
    Subscription disposable;

    OVLO_DESCRIBE(TitleMainWindow, (WindowBase))
};

}  // namespace Ovlo
