#pragma once

#include "engine/widgets/Label.h"
#include "ui/WindowBase.h"
#include "ui/widgets/ButtonExtension.h"

namespace Ovlo {

struct TransferScreenShotPassWindowPara : WindowParameter {
    TransferScreenShotPassWindowPara() = default;
    TransferScreenShotPassWindowPara(std::string userId, std::string pass)
        : userId(std::move(userId)), pass(std::move(pass)) {}

    std::string userId;
    std::string pass;
};

class TransferScreenShotPassWindowView : public WindowViewBase {
public:
    void UserIdChanged(std::string id) { textUserId->text = std::move(id); }
    void PassWordChanged(std::string pass) { textPassWord->text = std::move(pass); }

    void OnOpenBeforAni(WindowParameter& p) override;

private:
    Ref<Label> textUserId;
    Ref<Label> textPassWord;
    Ref<ButtonExtension> buttonBack;

    OVLO_DESCRIBE(TransferScreenShotPassWindowView, (WindowViewBase), textUserId, textPassWord,
                  buttonBack)
};

/// Shows the user id and the new password this once, for the player to keep. The game keeps no
/// copy of the password.
class TransferScreenShotPassWindow
    : public Window<TransferScreenShotPassWindowView, TransferScreenShotPassWindowPara> {
protected:
    void SettingView() override;

    OVLO_DESCRIBE(TransferScreenShotPassWindow, (WindowBase))
};

}  // namespace Ovlo
