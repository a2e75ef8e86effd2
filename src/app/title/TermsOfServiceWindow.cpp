/*
 * Turns a yes/no dialog into the consent question. The parameter carries the two answers with
 * their button texts and the reTerms flag, and the view adds a button whose listener opens the
 * terms page while the question stays open underneath.
 */
#include "app/title/TermsOfServiceWindow.h"

#include "app/web/WebViewWindow.h"
#include "engine/scene/ComponentType.h"

namespace Ovlo {

const RegisterComponents<TermsOfServiceWindow, TermsOfServiceWindowView> registered;

TermsOfServiceWindowPara::TermsOfServiceWindowPara(NoParameterDel positive, NoParameterDel negative,
                                                   bool reTerms)
    : YesNoWindowPara(ButtonType::YesNo, std::move(positive), std::move(negative)),
      reTerms(reTerms) {
    PositiveButtonTextChanged("同意する");
    NegativeButtonTextChanged("同意しない");
}

void TermsOfServiceWindowView::OnOpenBeforAni(WindowParameter& p) {
    YesNoWindowView::OnOpenBeforAni(p);
    buttonTermsOfService->OnClick.AddListener([this] { termsOfSerciceListener(); });
}

void TermsOfServiceWindow::SettingView() {
    YesNoWindow::SettingView();
    View().termsOfSerciceListener = [this] {
        // Null when the page has no title; the press then opens nothing and the question waits as
        // before.
        if (const auto page = ServerUrlConfig::GetWebViewParameter(WebViewPage::Terms)) {
            baseUIManager->Open<WebViewSecWindow>(page);
        }
    };
    View().EnableReTermsChanged(Para().reTerms);
}

}  // namespace Ovlo
