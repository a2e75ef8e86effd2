/*
 * Opens the two bars, puts notices and questions in a queue of text windows, and leads a player
 * who is short of hanamaru to the shop's recipes. Init has to run before anything that touches the
 * bars, as it fills both Refs. The way to a closed shop crosses a server request, so its steps
 * hold the manager by Ref and look at it again when the answer comes.
 */
#include "field/FieldUIManager.h"

#include "engine/scene/ComponentType.h"
#include "field/FieldRequests.h"
#include "field/bars/FooterWindow.h"
#include "field/bars/HeaderWindow.h"
#include "foundation/DataStore.h"
#include "model/shop/ShopInfos.h"
#include "server/endpoints/ShopEndpoints.h"
#include "shop/store/ShopWindow.h"
#include "ui/dialogs/TextWindow.h"

namespace Ovlo {

const RegisterComponents<FieldUIManager> registered;

void FieldUIManager::Init() {
    // While an instance is registered, a further call changes nothing, so the bars are not opened
    // twice.
    if (fieldInstance) {
        return;
    }
    fieldInstance = this;
    BaseUIManager::Init();
    header = Open<HeaderWindow>();
    const auto para = std::make_shared<FooterWindowParam>();
    // The header must be open by now: the lambda copies its Ref as it stands, and the footer calls
    // the lambda each time it is shown or hidden.
    para->headerMenuEnableControll = [bar = header](bool isShown) {
        bar->View().OnMenubuttonShow(isShown);
    };
    footer = Open<FooterWindow>(para);
}

void FieldUIManager::AllShow(bool on) {
    HeaderAllShow(on);
    FooterAllShow(on);
    footer->View().ButtonInteractable(on);
}

void FieldUIManager::HeaderAllShow(bool on) {
    header->View().AllShow(on);
}

void FieldUIManager::FooterAllShow(bool on) {
    footer->View().AllShow(on);
}

void FieldUIManager::AllCloseAndReturnField() {
    CloseAllBut("");
}

void FieldUIManager::CloseAllBut(std::string_view spared) {
    // Each close changes the list, so this walks a copy.
    for (const Ref<WindowBase>& window : std::vector(NowOpenWindows())) {
        // A Ref in the copy may have gone empty by its turn, so it is tested before its name is
        // read.
        const bool isBar = window == header || window == footer;
        if (window && !isBar && window->WindowName() != spared) {
            window->ForceCutAni();
            window->CloseWindow();
        }
    }
}

void FieldUIManager::Tell(std::string text, NoParameterDel onOK) {
    OpenInTurn<TextWindow>(
        std::make_shared<TextWindowPara>(TextWindowType::OK, std::move(text), onOK));
}

void FieldUIManager::Ask(std::string text, NoParameterDel onYes, NoParameterDel onOpened) {
    // A question can wait behind others, so onOpened hangs on the window's own opening animation,
    // not on the return of this call.
    const auto para =
        std::make_shared<TextWindowPara>(TextWindowType::YesNo, std::move(text), onYes);
    para->OnOpenAniEnd = std::move(onOpened);
    OpenInTurn<TextWindow>(para);
}

void FieldUIManager::OnShoratageHanamaru(std::string text, bool isOpenShop, bool isOpenOnigiri) {
    if (!isOpenShop) {
        return Ask(std::move(text), [this, isOpenOnigiri] { OpenShopOnRecipes(isOpenOnigiri); });
    }
    const Ref<ShopWindow> shop = GetWindow<ShopWindow>();
    const auto riceBall = ShopInfos::StoredRiceBall();
    // Without the open shop or a stored rice ball, no question appears at all.
    if (!shop || !riceBall) {
        return;
    }
    Ask(std::move(text), [shop, riceBall, isOpenOnigiri] {
        shop->SelectRecipeTab();
        if (isOpenOnigiri) {
            shop->OpenRecipe(riceBall);
        }
    });
}

void FieldUIManager::OpenShopOnRecipes(bool isOpenOnigiri) {
    const auto onAnswer = [self = Ref(this), isOpenOnigiri](const auto&) {
        // Looked up only now, because the answer is what stores the shop's list.
        const auto riceBall = ShopInfos::StoredRiceBall();
        if (!self || !riceBall) {
            return;
        }
        const auto para = std::make_shared<ShopWindowPara>(ShopKind::RECIPE);
        // The other windows go only once the shop has opened, and the shop is spared by name. If
        // the request is turned down, they all stay as they were.
        para->OnOpen = [self, riceBall, isOpenOnigiri] {
            self->CloseAllBut(ShopWindow::TYPE_NAME);
            if (isOpenOnigiri) {
                self->GetWindow<ShopWindow>()->OpenRecipe(riceBall);
            }
        };
        self->Open<ShopWindow>(para);
    };
    SendRequest(std::make_shared<ApiShopItemList>(), onAnswer);
}

}  // namespace Ovlo
