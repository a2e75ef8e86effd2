/*
 * Leads the player from the title to the field through a chain of asynchronous steps, handed on as
 * callbacks made by Then. A tap goes through the choice of server to TapStart, where a new player
 * consents and registers. New and known players meet at GoField, which leads on to the service
 * check, the terms and the content; the automatic start enters there directly. A refusal or a
 * cancelled request ends in ShowStartArea, from where the player can tap again.
 */
#include "app/title/TitleMainWindow.h"

#include "app/account/AccountStorage.h"
#include "app/download/LoadingWindow.h"
#include "app/menu/TitleMenuWindow.h"
#include "app/title/TermsOfServiceWindow.h"
#include "content/AssetBundleManager.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/ComponentType.h"
#include "foundation/DataStore.h"
#include "model/player/UserPrefs.h"
#include "server/ApiManager.h"
#include "server/ApiMessage.h"
#include "server/AttributionEventSender.h"
#include "server/ServerSwitching.h"
#include "server/endpoints/ServiceEndpoints.h"
#include "server/endpoints/UserEndpoints.h"
#include "sound/SoundManager.h"

namespace Ovlo {

namespace {
/// What a new player is called until the tutorial asks.
constexpr char FIRST_NAME[] = "あなた";
}  // namespace

const RegisterComponents<TitleMainWindow, TitleMainWindowView> registered;

void TitleMainWindowView::OnOpenBeforAni(WindowParameter& p) {
    // Hidden for an automatic start, so that a tap can't set off a second run beside the timed
    // one.
    BtnTap->SetActive(!dynamic_cast<TitleMainWindowPara&>(p).IsAutoGoField);
    buttonMenu->OnClick.AddListener([this] { OnClickMenuListener(); });
}

void TitleMainWindow::SettingView() {
    View().OnGoFieldEvent = [this] { ServerSwitching::Switch(Then(&TitleMainWindow::TapStart)); };
    View().OnClickMenuListener = [this] { OpenTitleMenu(); };
    View().AppVersionChanged(Application::Info().version);
    if (const auto player = UserPrefs::Instance()) {
        player->CryptId().Subscribe(this, [this](const auto& id) { View().CryptIdChanged(id); });
    }
}

void TitleMainWindow::OnOpenAniEnd(WindowParameter& p) {
    WindowBase::OnOpenAniEnd(p);
    AttributionEventSender::Instance();
    SoundManager::Instance()->PreloadLocal();
    SoundManager::Instance()->PlayBGM(BGM::Title, 0);
    if (Para().IsAutoGoField) {
        AutoGo();
    }
}

void TitleMainWindow::AutoGo() {
    // The earlier wait is dropped first, so calling this twice leaves one pending start,
    // WAIT_TIME_ON_AUTO after the last call.
    StopAutoGo();
    disposable = Timer::After(this, WAIT_TIME_ON_AUTO, [this] { GoField(); });
}

void TitleMainWindow::TapStart() {
    // Hidden before the first step, so that a second tap can't start the chain again; a step that
    // turns back has to show it.
    View().GetBtnTap().SetActive(false);
    if (UserPrefs::Instance()->UserCreated()) {
        return GoField();
    }
    AskConsent(false, &TitleMainWindow::UserRegister);
}

void TitleMainWindow::UserRegister() {
    // If the storage isn't ready, registration stops here with no request sent, and the callback
    // handed over is the way back to the start area.
    if (!AccountStorage::IsReady(Then(&TitleMainWindow::ShowStartArea))) {
        return;
    }
    const auto pack = std::make_shared<ApiUserRegister>(FIRST_NAME);
    pack->SetResponseCallBack([goField = Then(&TitleMainWindow::GoField)](const auto& answer) {
        // The new id is stored first. GoField is handed to Keep and not called here, so the road
        // goes on when Keep calls it.
        UserPrefs::Instance()->CreateUser(answer.user_get_info.crypted_user_id);
        AccountStorage::Keep(goField);
    });
    Send(pack);
}

void TitleMainWindow::GoField() {
    const auto pack = std::make_shared<ApiServiceStatusCheck>();
    pack->SetResponseCallBack([goOn = Then(&TitleMainWindow::CheckTerms)](const auto&) { goOn(); });
    Send(pack);
}

void TitleMainWindow::CheckTerms() {
    // A set flag leads straight to the content. Otherwise the player is asked with reTerms true,
    // and the agreement goes to the server before the content is prepared.
    if (Stored<ApiServiceData>()->is_enable_service_terms) {
        return UpdateAssetBundle();
    }
    AskConsent(true, &TitleMainWindow::UpdateTerms);
}

void TitleMainWindow::UpdateTerms() {
    const auto pack = std::make_shared<ApiServiceTermsUpdate>();
    pack->SetResponseCallBack(
        [goOn = Then(&TitleMainWindow::UpdateAssetBundle)](const auto&) { goOn(); });
    Send(pack);
}

void TitleMainWindow::UpdateAssetBundle() {
    if (UserPrefs::IsTutorial()) {
        StartRoutine(OpenFieldOnTutorial());
        return;
    }
    AssetBundleManager::Instance()->PrepareAssetBunles(nullptr, Then(&TitleMainWindow::OnOpenField),
                                                       Then(&TitleMainWindow::OnOpenLoadingWindow));
}

Routine TitleMainWindow::OpenFieldOnTutorial() {
    const Ref<AssetBundleManager> bundles = AssetBundleManager::Instance();
    baseUIManager->ShowLoadingIcon(true);
    bundles->InitOnTutorial();
    // The lambda holds bundles by reference, which stays valid over the wait because the local
    // lives in the coroutine's frame.
    co_await WaitUntil([&] { return bundles->NowState() == AssetBundleManager::State::Success; });
    baseUIManager->ShowLoadingIcon(false);
    OnOpenField();
}

void TitleMainWindow::OnOpenLoadingWindow() {
    const auto para = std::make_shared<WindowParameter>();
    para->IsOpenCloseAniWithFade = true;
    // The title closes from the new window's OnOpen and not right after the Open call, so it stays
    // until that window reports that it has opened.
    para->OnOpen = Then(&TitleMainWindow::CloseWindow);
    baseUIManager->Open<LoadingWindow>(para);
}

void TitleMainWindow::OnOpenField() {
    LoadingWindow::FadeToField();
}

void TitleMainWindow::OpenTitleMenu() {
    const auto para = std::make_shared<WindowParameter>();
    para->OnClose = Then(&TitleMainWindow::ShowStartArea);
    // The start area is hidden just when the menu did open. The menu's OnClose shows it again, so
    // hiding it without a menu would leave nothing to tap.
    if (baseUIManager->Open<TitleMenuWindow>(para)) {
        View().GetBtnTap().SetActive(false);
    }
}

// The two callers differ in what follows consent: UserRegister for a new player, UpdateTerms for a
// known one. Refusing leads both back to the start area.
void TitleMainWindow::AskConsent(bool reTerms, void (TitleMainWindow::*onAgree)()) {
    baseUIManager->Open<TermsOfServiceWindow>(std::make_shared<TermsOfServiceWindowPara>(
        Then(onAgree), Then(&TitleMainWindow::ShowStartArea), reTerms));
}

void TitleMainWindow::Send(const std::shared_ptr<ApiPackBase>& pack) {
    // Adds the way back that all requests of the title share; the caller sets its own response
    // callback before it comes here.
    pack->SetErrorCancelCallBack([turnBack = Then(&TitleMainWindow::ShowStartArea)](
                                     int code, const auto& title, const auto& message) {
        ApiMessage::ErrorCancelHandring(code, title, message, turnBack);
    });
    ApiManagerCache::Instance()->Request(pack);
}

NoParameterDel TitleMainWindow::Then(void (TitleMainWindow::*step)()) {
    return WhileAlive([this, step] { (this->*step)(); });
}

}  // namespace Ovlo
