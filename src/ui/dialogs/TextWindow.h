#pragma once

#include <string>

#include "engine/widgets/Label.h"
#include "ui/WindowBase.h"

namespace Ovlo {

enum class TextWindowType { YesNo, OK };

struct TextWindowPara : WindowParameter {
    TextWindowPara() = default;
    /// `onOK` is the action of the Yes button or of the one OK button, whichever the type shows.
    TextWindowPara(TextWindowType type, std::string content, NoParameterDel onOK = nullptr,
                   NoParameterDel onNo = nullptr);

    std::string Content;
    NoParameterDel OnYes;
    NoParameterDel OnNo;
    NoParameterDel OnOK;
    TextWindowType Type = TextWindowType::OK;
    std::string TextBtnYes = "はい";
    std::string TextBtnNo = "いいえ";
    std::string TextBtnOK = "もどる";
};

class TextWindowView : public WindowViewBase {
public:
    NoParameterDel OnYesEvent;
    NoParameterDel OnOKEvent;

    void OnClick_Yes() { OnYesEvent(); }
    void OnClick_OK() { OnOKEvent(); }

    void OnOpenBeforAni(WindowParameter& p) override;

private:
    Ref<Label> Content;
    Ref<GameObject> BtnYes;
    Ref<GameObject> BtnNo;
    Ref<GameObject> BtnOK;
    Ref<Label> TxtBtnYes;
    Ref<Label> TxtBtnNo;
    Ref<Label> TxtBtnOK;

    OVLO_DESCRIBE(TextWindowView, (WindowViewBase), Content, BtnYes, BtnNo, BtnOK, TxtBtnYes,
                  TxtBtnNo, TxtBtnOK, OnClick_Yes, OnClick_OK)
};

/// A question with Yes and No, or a notice with one button. The chosen action runs at the end of
/// the close, before the parameter's own `OnCloseAniEnd`.
class TextWindow : public Window<TextWindowView, TextWindowPara> {
public:
    void OnBackButton() override { OnNoEvent(); }

protected:
    void SettingView() override;
    void OnCloseAniEnd() override;

private:
    void OnYesEvent() { CloseWith(Para().OnYes); }
    void OnNoEvent() { CloseWith(Para().OnNo); }
    void OnOKEvent() { CloseWith(Para().OnOK); }
    void CloseWith(NoParameterDel action);

    OVLO_DESCRIBE(TextWindow, (WindowBase))
};

struct TextAndTitleWindowPara : TextWindowPara {
    TextAndTitleWindowPara() = default;
    TextAndTitleWindowPara(TextWindowType type, std::string title, std::string content,
                           NoParameterDel onOK, NoParameterDel onNo)
        : TextWindowPara(type, content, onOK, onNo), title(title) {}

    std::string title;
};

class TextAndTitleWindowView : public TextWindowView {
public:
    void OnTitleTextChanged(std::string value) { titleText->text = std::move(value); }

private:
    Ref<Label> titleText;

    OVLO_DESCRIBE(TextAndTitleWindowView, (TextWindowView), titleText)
};

/// A text window with a title; a plain `TextWindowPara` leaves that empty.
class TextAndTitleWindow : public Window<TextAndTitleWindowView, TextWindowPara, TextWindow> {
protected:
    void SettingView() override;

    OVLO_DESCRIBE(TextAndTitleWindow, (WindowBase))
};

struct TextAndImageWindowPara : TextWindowPara {
    TextAndImageWindowPara() = default;
    TextAndImageWindowPara(TextWindowType type, std::string content, Sprite sprite, int value,
                           NoParameterDel onOK, NoParameterDel onNo)
        : TextWindowPara(type, content, onOK, onNo), Pict(sprite), Value(value) {}

    Sprite Pict;
    int Value = 1;
};

class TextAndImageWindowView : public TextWindowView {
public:
    void OnOpenBeforAni(WindowParameter& p) override;

private:
    Ref<Label> TxtValue;
    Ref<Image> Icon;

    OVLO_DESCRIBE(TextAndImageWindowView, (TextWindowView), TxtValue, Icon)
};

/// A text window with a picture of a thing, and how many of it.
class TextAndImageWindow
    : public Window<TextAndImageWindowView, TextAndImageWindowPara, TextWindow> {
    OVLO_DESCRIBE(TextAndImageWindow, (WindowBase))
};

}  // namespace Ovlo
