/*
 * Turns a press on a footer button into a request and then a screen, and keeps the badges up to
 * date. The view hides the footer and locks the pressed button, then calls the listener that the
 * window has set. The listener fetches the list and opens the screen, or brings the bars back if
 * that fails.
 */
#include "field/bars/FooterWindow.h"

#include "collection/album/AlbumWindow.h"
#include "collection/post/PostWindow.h"
#include "engine/scene/ComponentType.h"
#include "field/FieldRequests.h"
#include "field/FieldUIManager.h"
#include "foundation/ExUtility.h"
#include "server/endpoints/CollectionEndpoints.h"
#include "server/endpoints/FieldEndpoints.h"
#include "server/endpoints/ShopEndpoints.h"
#include "shop/inventory/InventoryWindow.h"
#include "shop/store/ShopWindow.h"

namespace Ovlo {

const RegisterComponents<FooterWindow, FooterView> registered;

namespace {

/// The answer stores the list that the screen reads. If no screen opens, the bars come back.
template <class Pack>
void FetchAndOpen(std::string_view window, std::shared_ptr<WindowParameter> para) {
    const Ref<FieldUIManager> windows = FieldUIManager::Instance();
    // Runs after an answer or a closed notice, when the field may be gone; the Ref is then empty
    // and nothing is done.
    const auto showBars = [windows] {
        if (windows) {
            windows->AllShow(true);
        }
    };
    const auto open = [=](const auto&) {
        if (windows && !windows->Open(window, para)) {
            showBars();
        }
    };
    SendRequest(std::make_shared<Pack>(), open, showBars);
}

void OpenPost() {
    FetchAndOpen<ApiPresentList>(PostWindow::TYPE_NAME, std::make_shared<PostWindowPara>());
}

void OpenInventory() {
    FetchAndOpen<ApiInventoryList>(InventoryWindow::TYPE_NAME,
                                   std::make_shared<ShopWindowPara>(ShopKind::MATERIAL));
}

void OpenShop() {
    FetchAndOpen<ApiShopItemList>(ShopWindow::TYPE_NAME,
                                  std::make_shared<ShopWindowPara>(ShopKind::RECIPE));
}

void OpenAlbum() {
    FetchAndOpen<ApiAlbumList>(AlbumWindow::TYPE_NAME, std::make_shared<AlbumWindowPara>());
}

}  // namespace

void FooterView::OnOpenBeforAni(WindowParameter& p) {
    // Needed before the first AllShow, which calls it without a test. The cast to a reference
    // throws if the window is opened with another kind of parameter.
    headerMenuEnableControll = dynamic_cast<FooterWindowParam&>(p).headerMenuEnableControll;
    Connect(postButton, OnPostButtonClickListener);
    Connect(itemListButton, OnItemListButtonClickListener);
    Connect(shopButton, OnShopListButtonClickListener);
    Connect(albumButton, OnAlbumListButtonClickListener);
}

void FooterView::Connect(Ref<ButtonExtension> button, const NoParameterDel& listener) {
    // The listener is captured by reference, so a click calls what the view's field holds at that
    // moment. Pass only fields of this view: a temporary would be gone by the first click.
    button->OnClick.AddListener([this, button, &listener] {
        AllShow(false);
        // Frees all four before locking one, so only the latest stays locked: after post and then
        // shop, post is free again and shop is not. The lock lasts until
        // FieldUIManager::AllShow(true).
        ButtonInteractable(true);
        button->interactable = false;
        listener();
    });
}

void FooterView::AllShow(bool on) {
    ExUtility::EnableCanvasGroup(canvasGroup, on);
    canvasGroup->interactable = on;
    headerMenuEnableControll(on);
}

void FooterView::ButtonInteractable(bool on) {
    for (const auto& button : {postButton, itemListButton, shopButton, albumButton}) {
        button->interactable = on;
    }
}

void FooterWindow::SettingView() {
    WindowBase::SettingView();
    View().OnPostButtonClickListener = &OpenPost;
    View().OnItemListButtonClickListener = &OpenInventory;
    View().OnShopListButtonClickListener = &OpenShop;
    View().OnAlbumListButtonClickListener = &OpenAlbum;
    // Puts the badges into a defined state until ApiMakeDish first reports new ones.
    ShowBadges({});
    ApiMakeDish::onFooterBadges.Subscribe(
        this, [this](const FooterBadges& badges) { ShowBadges(badges); });
}

void FooterWindow::ShowBadges(const FooterBadges& badges) {
    RefreshPostItemCount(badges.present_get_footer_badge);
    SetActiveIconNewShop(badges.shop_get_footer_badge);
    SetActiveIconNewAlbum(badges.album_get_footer_badge);
}

void FooterWindow::RefreshPostItemCount(int count) {
    View().textPostItemCount->text = std::to_string(count);
    // Hides the badge together with its number: 3 shows it, 0 takes it away.
    View().textPostItemCount->Owner().Parent()->SetActive(count > 0);
}

}  // namespace Ovlo
