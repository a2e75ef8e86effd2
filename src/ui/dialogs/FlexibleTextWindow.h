#pragma once

#include "ui/dialogs/YesNoWindow.h"

namespace Ovlo {

struct FlexibleTextWindowPara : YesNoWindowPara {
    FlexibleTextWindowPara() = default;
    FlexibleTextWindowPara(std::string title, std::string body, ButtonType type,
                           NoParameterDel positiveDel, NoParameterDel negativeDel)
        : YesNoWindowPara(type, positiveDel, negativeDel), title(title), body(body) {}

    std::string title;
    std::string body;
};

class FlexibleTextWindowView : public YesNoWindowView {
public:
    /// An empty title takes no room.
    void OnTitleChanged(std::string text);
    void OnBodyChanged(std::string text) { textBody->text = std::move(text); }

private:
    Ref<Label> textTitle;
    Ref<Label> textBody;

    OVLO_DESCRIBE(FlexibleTextWindowView, (YesNoWindowView), textTitle, textBody)
};

/// A title, a text, and one or two buttons.
class FlexibleTextWindow
    : public Window<FlexibleTextWindowView, FlexibleTextWindowPara, YesNoWindow> {
protected:
    void SettingView() override;
};

/// With its buttons side by side.
class FlexibleHTextWindow : public FlexibleTextWindow {
    OVLO_DESCRIBE(FlexibleHTextWindow, (WindowBase))
};

/// With one button above the other.
class FlexibleVTextWindow : public FlexibleTextWindow {
    OVLO_DESCRIBE(FlexibleVTextWindow, (WindowBase))
};

/// Asks whether to quit. The back key, which opened it, also declines it.
class TextQuitWindow : public FlexibleHTextWindow {
public:
    void OnDeviceBackButton() override { View().negativeListener(); }

    OVLO_DESCRIBE(TextQuitWindow, (WindowBase))
};

struct ErrorTextWindowParam : FlexibleTextWindowPara {
    ErrorTextWindowParam() = default;
    ErrorTextWindowParam(std::string title, std::string body, int errorCode, ButtonType type,
                         NoParameterDel positiveDel, NoParameterDel negativeDel)
        : FlexibleTextWindowPara(title, body, type, positiveDel, negativeDel),
          errorCode(errorCode) {}

    int errorCode = 0;
};

class ErrorTextWindowView : public FlexibleTextWindowView {
public:
    void OnErrorCodeChanged(int errorCode);

private:
    Ref<Label> textErrorCode;

    OVLO_DESCRIBE(ErrorTextWindowView, (FlexibleTextWindowView), textErrorCode)
};

/// The same dialog with a line for the error's code. It lies above the black cover, under which
/// requests may fail too.
class ErrorTextWindow
    : public Window<ErrorTextWindowView, ErrorTextWindowParam, FlexibleTextWindow> {
protected:
    void SettingView() override;

    OVLO_DESCRIBE(ErrorTextWindow, (WindowBase))
};

}  // namespace Ovlo
