/*
 * Runs the ordinary shop, with tabs for materials, goods and recipes, and the way into the secret
 * shop. Each second the view picks one of three states: the secret shop's door with its countdown,
 * the offer of a video, or the keeper's balloons. A tap on the offer leads through a dialog to the
 * model, which shows the video and, if it was watched, sends a request. The answer makes the view
 * pick its state again, and the door appears if the stored data then has the secret shop open.
 */
#include "shop/store/ShopWindow.h"

#include "engine/core/Scheduler.h"
#include "engine/scene/ComponentType.h"
#include "field/FieldRequests.h"
#include "field/guides/TutorialGuidePoper.h"
#include "foundation/DataStore.h"
#include "foundation/DateUtils.h"
#include "model/player/UserPrefs.h"
#include "server/endpoints/ShopEndpoints.h"
#include "shop/ads/VideoAd.h"
#include "shop/buying/ShopPurchaseWindowGoods.h"
#include "shop/buying/ShopPurchaseWindowMaterial.h"
#include "shop/store/SecretShopWindow.h"
#include "sound/SoundManager.h"
#include "ui/dialogs/FlexibleTextWindow.h"

namespace Ovlo {

const RegisterComponents<ShopWindow, ShopWindowView> registered;

namespace {
constexpr const char* TEXT_DOOR = "ククク…秘密の道は\nあと<color=red>{0}{1}</color>で閉じるぞ";
}

bool ShopVideoAdInfoExtention::IsOpenVideoAd(const std::optional<ShopVideoAdInfo>& info) {
    // A missing info or a date that cannot be parsed leaves its end empty, and the offer then
    // counts as closed. Both ends belong to the period: from 10:00 to 12:00, it is still open at
    // exactly 12:00.
    const auto from = info ? DateTime::TryParse(info->from_date) : std::nullopt;
    const auto to = info ? DateTime::TryParse(info->to_date) : std::nullopt;
    const DateTime now = DateUtils::GetCurrentTime();
    return from && to && *from <= now && now <= *to;
}

void ShopWindowView::OnOpenBeforAni(WindowParameter&) {
    // Both buttons look up their listener at the tap, so the window can set it before or after
    // this runs.
    buttonDarkBird->OnClick.AddListener([this] { OfferVideo(); });
    buttonSecretShop->OnClick.AddListener([this] { onClickSecretShopListener(); });
    // The tick also catches the secret shop shutting, or the offer's period beginning or ending,
    // while the window stays open.
    Timer::Every(this, 1, [this] { UpdateSecretShop(); });
}

void ShopWindowView::UpdateSecretShop() {
    const std::optional<std::string> countdown = SecretShopCountdown(TEXT_DOOR);
    buttonSecretShop->SetActive(countdown.has_value());
    if (!countdown) {
        // The offer is considered only while the secret shop is shut; an open one hides it
        // whatever its period.
        return UpdateAdVideod();
    }
    textDarkBirdMessage->text = *countdown;
    VideoAdEnableChanged(false);
    ShowBalloons(false);
}

void ShopWindowView::UpdateAdVideod() {
    const bool isOffered = ShopVideoAdInfoExtention::IsOpenVideoAd(adInfo);
    VideoAdEnableChanged(isOffered);
    ShowBalloons(!isOffered);
}

void ShopWindowView::ShowBalloons(bool areShown) {
    for (const Ref<ShopBalloonChanger>& balloon : shopBalloonChangers) {
        balloon->EnableChanged(areShown);
    }
}

void ShopWindowView::OfferVideo() {
    // The tap only asks. The video starts through the listener that is passed to this dialog.
    const auto para = std::make_shared<FlexibleTextWindowPara>(
        "ひみつのおみせ", "動画を見ると\nひみつのおみせに入れます", ButtonType::YesNo,
        onclickVideoAdListener, nullptr);
    para->PositiveButtonTextChanged("見る");
    para->NegativeButtonTextChanged("見ない");
    BaseUIManager::Instance()->Open<FlexibleHTextWindow>(para);
}

void ShopWindowModel::ShowVideoAd() {
    // The receiver of a video that failed is still there.
    if (!videoAdReceiver) {
        videoAdReceiver = VideoAdInitializer::ShopVideoInitializer()->Create(component);
    }
    // Set on every call, also for a receiver that was kept, and before the video is loaded.
    // Closing removes the receiver whether the video was watched or not, but only a watched one
    // sends the request.
    videoAdReceiver->onCloseListener = [this](bool isWatched) {
        videoAdReceiver->Remove();
        if (isWatched) {
            // The callback holds its own copy of the listener instead of the model, so the answer
            // does not need the model to be there still.
            SendRequest(std::make_shared<ApiVideoAdFromShop>(),
                        [onOpened = videoAdSuccessListener](const auto&) { onOpened(); });
        }
    };
    videoAdReceiver->LoadAndShow();
}

void ShopWindow::SettingView() {
    ShopScreen::SettingView();
    // This listener is handed on to a dialog, so it can be called from outside the window. The one
    // below is called by the view's own button.
    View().onclickVideoAdListener = WhileAlive([this] { m_InheModel.ShowVideoAd(); });
    View().onClickSecretShopListener = [this] { OpenSecretShop(); };
}

void ShopWindow::SettingModel() {
    // Updates the view as soon as the server has answered, without waiting for the next tick.
    m_InheModel.videoAdSuccessListener = WhileAlive([this] { View().UpdateSecretShop(); });
}

void ShopWindow::OnChangeKind(ShopKind kind) {
    m_InheModel.ChangeShopKind(kind);
    UpdateTab(int(kind));
}

void ShopWindow::OnOpenBeforeAni(WindowParameter& p) {
    ShopScreen::OnOpenBeforeAni(p);
    PlayMusic();
    m_MaterialPaginater->Init({[this](auto node) { OnClickMaterial(node); }});
    m_GoodsPaginater->Init({[this](auto node) { OnClickGoods(node); }});
    shopRecipe->SetOnClickListener([this](auto cell) { OnClickRecipe(cell); });
    // In the tutorial the recipes are filled by a method of their own, while the other two lists
    // empty themselves in UpdatePage.
    UserPrefs::IsTutorial() ? shopRecipe->TutorialUpdate() : shopRecipe->UpdateData();
    // Comes after the lists are set up, because it goes on to refresh the badges and the chosen
    // list.
    OnChangeKind(Para().m_ShopKind);
    const auto shops = Stored<ShopInfos>();
    // Passes on the stored video info before the first update, which may have to decide whether to
    // offer a video.
    View().SecretShopTimeLimitChange(shops ? shops->ad_get_shop_info : std::nullopt);
    View().UpdateSecretShop();
    TutorialGuidePoper::Instance()->Send(GuideID::Shop);
}

void ShopWindow::PlayMusic() {
    SoundManager::Instance()->PlayBGM(BGM::Shop, MUSIC_FADE);
}

void ShopWindow::UpdateTab(int index) {
    const bool isMaterial = ShopKind(index) == ShopKind::MATERIAL;
    const bool isGoods = ShopKind(index) == ShopKind::GOODS;
    // Every change of tab refreshes all three badges, and tells each list whether its own tab is
    // the open one.
    m_MaterialPaginater->UpdateIconNewOnTab(ShopID::MATERIAL, isMaterial);
    m_GoodsPaginater->UpdateIconNewOnTab(ShopID::GOODS, isGoods);
    shopRecipe->UpdateIconNewOnTab(ShopKind(index) == ShopKind::RECIPE);
    View().tabExtension->OnTabChanged(index);
    m_MaterialPaginater->SetActive(isMaterial);
    m_GoodsPaginater->SetActive(isGoods);
    // Any index other than materials or goods shows the recipes. They are not refilled here, as
    // opening the window has done that.
    shopRecipe->SetActive(!isMaterial && !isGoods);
    if (isMaterial || isGoods) {
        (isMaterial ? m_MaterialPaginater : m_GoodsPaginater)->UpdatePage();
    }
}

void ShopWindow::OnClickMaterial(Ref<ShopPageNodeBase> node) {
    // The parameter takes the line from the node before SeeMark, which can refill the page and
    // with it the node's Data.
    baseUIManager->Open<ShopPurchaseWindowMaterial>(
        std::make_shared<ShopPurchaseMaterialPara>(node->Data.Info));
    m_MaterialPaginater->SeeMark(node->Data);
}

void ShopWindow::OnClickGoods(Ref<ShopPageNodeBase> node) {
    baseUIManager->Open<ShopPurchaseWindowGoods>(
        std::make_shared<ShopPurchaseGoodsPara>(node->Data.Info));
    m_GoodsPaginater->SeeMark(node->Data);
}

void ShopWindow::OnClickRecipe(Ref<ShopRecipeCellView> cell) {
    OpenRecipe(cell->Data);
    shopRecipe->SeeMark(*cell->Data);
}

void ShopWindow::OpenRecipe(std::shared_ptr<ShopGetRecipeInfo> recipe) {
    ShopRecipePaginaterView::ShowMakingWindow(std::move(recipe), *this, true);
}

void ShopWindow::OpenSecretShop() {
    baseUIManager->ClearStandByWindow();
    const auto para = std::make_shared<SecretShopWindowPara>();
    // This window closes from the new one's OnOpen, not at the tap, so it stays until the secret
    // shop has opened.
    para->OnOpen = WhileAlive([this] {
        ForceCutAni();
        CloseWindow();
    });
    baseUIManager->Open<SecretShopWindow>(para);
}

}  // namespace Ovlo
