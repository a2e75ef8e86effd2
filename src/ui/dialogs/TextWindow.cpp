#include "ui/dialogs/TextWindow.h"

#include "engine/scene/ComponentType.h"
#include "engine/text/Strings.h"

namespace Ovlo {

const RegisterComponents<TextWindow, TextWindowView, TextAndTitleWindow, TextAndTitleWindowView,
                         TextAndImageWindow, TextAndImageWindowView>
    registered;

namespace {
constexpr std::string_view TEXT_VALUE = "×{0}";
}

TextWindowPara::TextWindowPara(TextWindowType type, std::string content, NoParameterDel onOK,
                               NoParameterDel onNo)
    : Content(std::move(content)), OnNo(std::move(onNo)), Type(type) {
    (type == TextWindowType::YesNo ? OnYes : OnOK) = std::move(onOK);
}

void TextWindowView::OnOpenBeforAni(WindowParameter& p) {
    const auto& para = dynamic_cast<const TextWindowPara&>(p);
    const bool isQuestion = para.Type == TextWindowType::YesNo;
    Content->text = para.Content;
    BtnYes->SetActive(isQuestion);
    BtnNo->SetActive(isQuestion);
    BtnOK->SetActive(!isQuestion);
    TxtBtnYes->text = para.TextBtnYes;
    TxtBtnNo->text = para.TextBtnNo;
    TxtBtnOK->text = para.TextBtnOK;
}

void TextWindow::SettingView() {
    View().OnOKEvent = [this] { OnOKEvent(); };
    View().OnYesEvent = [this] { OnYesEvent(); };
    View().OnCloseEvent = [this] { OnNoEvent(); };
}

void TextWindow::CloseWith(NoParameterDel action) {
    callback = std::move(action);
    CloseWindow();
}

void TextWindow::OnCloseAniEnd() {
    RunCallback();
    WindowBase::OnCloseAniEnd();
}

void TextAndTitleWindow::SettingView() {
    TextWindow::SettingView();
    const auto* titled = dynamic_cast<const TextAndTitleWindowPara*>(&Para());
    View().OnTitleTextChanged(titled ? titled->title : "");
}

void TextAndImageWindowView::OnOpenBeforAni(WindowParameter& p) {
    const auto& para = dynamic_cast<const TextAndImageWindowPara&>(p);
    Icon->sprite = para.Pict;
    TxtValue->SetActive(para.Value > 1);
    TxtValue->text = Format(TEXT_VALUE, para.Value);
    TextWindowView::OnOpenBeforAni(p);
}

}  // namespace Ovlo
