#include "ui/dialogs/YesNoWindow.h"

#include "engine/scene/ComponentType.h"

namespace Ovlo {

const RegisterComponents<YesNoWindow, YesNoWindowView> registered;

void YesNoWindowView::OnOpenBeforAni(WindowParameter&) {
    buttonPositive->OnClick.AddListener([this] { positiveListener(); });
    buttonNegative->OnClick.AddListener([this] { negativeListener(); });
}

void YesNoWindow::SettingView() {
    WindowBase::SettingView();
    SettingTextBaseView();
}

void YesNoWindow::SettingTextBaseView() {
    YesNoWindowView& view = View();
    view.positiveListener = [this] { CloseWith(Para().positiveDel); };
    view.negativeListener = [this] { CloseWith(Para().negativeDel); };
    view.OnPositiveChanged(Para().textPositive);
    view.OnNegativeChanged(Para().textNegative);
    view.OnPositiveButtonEnabled(FlexibleTextUtil::HasFlag(Para().type, ButtonType::OK));
    view.OnNegativeButtonEnabled(FlexibleTextUtil::HasFlag(Para().type, ButtonType::NO));
}

void YesNoWindow::CloseWith(NoParameterDel action) {
    parameter->OnCloseAniEnd = std::move(action);
    CloseWindow();
}

}  // namespace Ovlo
