#pragma once

#include <optional>

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "ui/WindowBase.h"
#include "ui/widgets/ButtonExtension.h"

namespace Ovlo {

/// The two balances. They follow the holdings for as long as `owner` lives.
class HeaderModel : public WindowModelBase {
public:
    explicit HeaderModel(Subscriber* owner);

    const ReactiveProperty<int>& SlackNum() const { return slackNum; }
    /// Paid and free gold together.
    const ReactiveProperty<int>& GoldSlackNum() const { return goldSlackNum; }
    void SetSlack(int num) { slackNum.Set(num); }
    void SetGoldSlack(int num) { goldSlackNum.Set(num); }
    void OnUpdateSlack();
    void OnUpdateGoldSlack();

private:
    ReactiveProperty<int> slackNum;
    ReactiveProperty<int> goldSlackNum;
};

class HeaderView : public WindowViewBase {
public:
    NoParameterDel OptionButtonClickListener;

    void OnOpenBeforAni(WindowParameter& p) override;
    void Follow(const HeaderModel& model);
    void AllShow(bool on);
    void OnMenubuttonShow(bool isShow) { buttonOption->SetActive(isShow); }
    void DisableRay() { canvasGroup->blocksRaycasts = false; }

private:
    Ref<CanvasGroup> canvasGroup;
    Ref<Label> slackText;
    Ref<Label> goldslackText;
    Ref<ButtonExtension> buttonOption;

    OVLO_DESCRIBE(HeaderView, (WindowViewBase), canvasGroup, slackText, goldslackText, buttonOption)
};

/// The field's top bar: the balances, and the way to the menu.
class HeaderWindow : public Window<HeaderView> {
public:
    using Window::View;

protected:
    void SettingView() override;
    void SettingModel() override;

private:
    std::optional<HeaderModel> headerModel;

    OVLO_DESCRIBE(HeaderWindow, (WindowBase))
};

}  // namespace Ovlo
