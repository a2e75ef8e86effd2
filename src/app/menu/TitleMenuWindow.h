#pragma once

#include "ui/WindowBase.h"
#include "ui/widgets/ButtonExtension.h"

namespace Ovlo {

struct TitleMenuWindowPara : WindowParameter {};

class TitleMenuWindowView : public WindowViewBase {
    OVLO_DESCRIBE(TitleMenuWindowView, (WindowViewBase))
};

/// What a player may need before entering the game: taking an account over, clearing the
/// downloaded content, and help. It stays open beneath what it opens.
class TitleMenuWindow : public Window<TitleMenuWindowView, TitleMenuWindowPara> {
public:
    void OnTransferDo();
    void OnCacheClear();
    void OnContact();

protected:
    void SettingView() override;

private:
    Ref<ButtonExtension> buttonTranceferDo;
    Ref<ButtonExtension> buttonCacheClear;
    Ref<ButtonExtension> buttonBackContact;
    Ref<ButtonExtension> buttonBack;

    OVLO_DESCRIBE(TitleMenuWindow, (WindowBase), buttonTranceferDo, buttonCacheClear,
                  buttonBackContact, buttonBack)
};

}  // namespace Ovlo
