#pragma once

#include <initializer_list>
#include <string>

#include "ui/BaseUIManager.h"

namespace Ovlo {

class FooterWindow;
class HeaderWindow;
struct TextWindowPara;

/// The field's window manager. Its header and footer stay open for as long as the scene lasts, and
/// are only shown and hidden.
class FieldUIManager : public BaseUIManager {
public:
    static constexpr const char* TEXT_SHORTAGE_HANAMERU =
        "はなまるが不足しています\n\n"
        "『<color=red>おにぎり</color>』をつくり\n"
        "ともだちを呼んで\nはなまるを集めましょう";

    /// Empty outside the field.
    static Ref<FieldUIManager> Instance() { return fieldInstance; }

    void Init() override;

    /// Both bars. Showing them also frees the footer button that was pressed last.
    void AllShow(bool on);
    void HeaderAllShow(bool on);
    /// The header's menu button comes and goes with the footer.
    void FooterAllShow(bool on);
    /// Closes all but the bars, at once.
    void AllCloseAndReturnField();

    /// A notice with one button. Behind another notice or question, it shows once that has gone.
    void Tell(std::string text, NoParameterDel onOK = nullptr);
    /// A question whose No only closes it. It waits its turn as a notice does.
    void Ask(std::string text, NoParameterDel onYes, NoParameterDel onOpened = nullptr);
    /// Offers the way to the recipes, and with `isOpenOnigiri` on to the rice ball, which is free.
    /// `isOpenShop` is whether the shop is open already.
    void OnShoratageHanamaru(std::string text, bool isOpenShop, bool isOpenOnigiri);

private:
    /// The bars are always spared.
    void CloseAllBut(std::string_view spared);
    void OpenShopOnRecipes(bool isOpenOnigiri);

    static inline Ref<FieldUIManager> fieldInstance;
    Ref<HeaderWindow> header;
    Ref<FooterWindow> footer;

    OVLO_DESCRIBE(FieldUIManager, (BaseUIManager))
};

}  // namespace Ovlo
