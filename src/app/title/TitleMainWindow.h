#pragma once

#include "engine/widgets/Label.h"
#include "ui/WindowBase.h"
#include "ui/widgets/ButtonExtension.h"

namespace Ovlo {

struct TitleMainWindowPara : WindowParameter {
    explicit TitleMainWindowPara(bool isAutoGo = false) : IsAutoGoField(isAutoGo) {}

    /// Starts for the field by itself, and shows no start area.
    bool IsAutoGoField;
};

class TitleMainWindowView : public WindowViewBase {
public:
    NoParameterDel OnGoFieldEvent;
    NoParameterDel OnClickMenuListener;

    void OnClick_TapStart() { OnGoFieldEvent(); }
    void AppVersionChanged(const std::string& version) { textAppVersion->text = "ver" + version; }
    void CryptIdChanged(const std::string& id) { textCryptId->text = "ユーザーID:" + id; }
    Ref<GameObject> GetBtnTap() const { return BtnTap; }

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

/// The title screen, and the road from the player's tap to the field.
class TitleMainWindow : public Window<TitleMainWindowView, TitleMainWindowPara> {
protected:
    void SettingView() override;
    void OnOpenAniEnd(WindowParameter& p) override;

    OVLO_DESCRIBE(TitleMainWindow, (WindowBase))
};

}  // namespace Ovlo
