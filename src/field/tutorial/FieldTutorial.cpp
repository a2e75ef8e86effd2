// The tutorial's script. The server remembers how far the player has come, and a tutorial that was
// left resumes at the step whose phase that is.

#include "app/account/BirthdayUpdateWindow.h"
#include "app/account/NameUpdateWindow.h"
#include "content/AssetBundleManager.h"
#include "engine/core/Log.h"
#include "field/FieldManager.h"
#include "field/FieldObjManager.h"
#include "field/FieldRequests.h"
#include "field/FieldUIManager.h"
#include "field/bars/FooterWindow.h"
#include "field/camera/FieldSlideHint.h"
#include "field/guides/ImageGuideWindow.h"
#include "field/guides/TutorialGuidePoper.h"
#include "field/tutorial/CharaUpTutorialWindow.h"
#include "field/tutorial/TutorialTexts.h"
#include "foundation/DataStore.h"
#include "foundation/SceneControl.h"
#include "model/player/ItemManager.h"
#include "model/player/UserPrefs.h"
#include "server/endpoints/FieldEndpoints.h"
#include "shop/inventory/InventoryWindow.h"
#include "shop/store/ShopWindow.h"

namespace Ovlo {

using namespace TutorialTexts;
using Step = TutorialCommandExe;

namespace {

constexpr float PAUSE_SECONDS = 0.5f;
constexpr bool AUTO_CLOSE = true;
constexpr bool STAYS_OPEN = false;

Ref<FieldUIManager> Windows() {
    return FieldUIManager::Instance();
}

Ref<CharaUpTutorialWindow> CreateAndGetCharaUp(NoParameterDel closeDel = nullptr) {
    Ref<CharaUpTutorialWindow> closeUp = Windows()->GetWindow<CharaUpTutorialWindow>();
    if (!closeUp) {
        closeUp =
            Windows()->Open<CharaUpTutorialWindow>(std::make_shared<CharaUpTutorialWindowPara>());
    }
    closeUp->SetCloseAniEndDel(std::move(closeDel));
    return closeUp;
}

/// Keeps the rice ball on the table, which the server hears of only at the very end.
void TutorialRecipe() {
    if (const auto table = StoredCooking(FieldType::Indoor)) {
        table->recipe_id = int(CookID::RICE_BALL);
    }
}

void LeaveTutorial() {
    UserPrefs::Instance()->FinishTutorial();
    AssetBundleManager::Instance()->m_Setting.SetForceLocal(false);
    SceneControl::Instance()->ChangeScene(SceneID::AssetLoad);
}

Routine WaitUntilGone(Ref<WindowBase> window) {
    co_await WaitWhile([&] { return bool(window); });
}

/// Lets the player look at what has just been set out.
Routine Admire() {
    Windows()->ForbidAllPlayerUIInput(true);
    co_await WaitForSeconds(PAUSE_SECONDS);
    Windows()->ForbidAllPlayerUIInput(false);
}

/// That window is on top, and nothing is about to happen.
bool IsAtRestOn(std::string_view name) {
    const auto& open = Windows()->NowOpenWindows();
    return !open.empty() && open.back()->WindowName() == name &&
           !ApiManagerCache::Instance()->IsConnection();
}

/// Points at what opens a screen, and waits for that screen. When the server refuses and the player
/// is back on the field, it points again.
Routine LeadTo(std::string_view screenName, TextID text, bool showsBars) {
    const auto screen = [&] { return Windows()->GetWindow(screenName); };
    while (!screen()) {
        Windows()->AllShow(showsBars);
        co_await OnTutoText(text, "", AUTO_CLOSE);
        co_await WaitUntil([&] { return screen() || IsAtRestOn(FooterWindow::TYPE_NAME); });
    }
    Windows()->ForbidAllPlayerUIInput(true);
    co_await WaitWhile([&] { return screen()->IsInOpenAni(); });
}

}  // namespace

void FieldManager::Tutorial() {
    commandPractitioner.OnFinishListener = [this] { isTutorialEnd = true; };
    AddStep(Step::NameRegister, 1, &FieldManager::NameRegister);
    AddStep(Step::BirthdayRegister, 2, &FieldManager::BirthdayRegister);
    AddStep(Step::BirthdayMessage, 3, &FieldManager::BirthdayMessage);
    AddStep(Step::ShopTransition, Step::NO_PHASE, &FieldManager::ShopTransition);
    AddStep(Step::RecipeWait, Step::NO_PHASE, &FieldManager::RecipeWait);
    AddStep(Step::GoodsPutAfter, 4, &FieldManager::GoodsPutAfter);
    AddStep(Step::RecipePutApi, 5, &FieldManager::LastDishPutApiRequest);

    const auto onAnswer = [self = Ref(this)](const ApiTutorialInfoResponse& e) {
        if (self) {
            self->OnTutorialInfo(e);
        }
    };
    SendRequest(std::make_shared<ApiTutorialInfo>(), onAnswer, &ApiMessage::TitleBackCall);
}

void FieldManager::AddStep(const char* label, int phase, Routine (FieldManager::*routine)()) {
    const auto start = [this, routine](TutorialCommandPractitioner& runner) {
        // A step that is over at once may have started another, which is the one to keep.
        if (const RoutineHandle started = StartRoutine((this->*routine)()); started.IsRunning()) {
            runner.nowRoutine = started;
        }
    };
    commandPractitioner.Add({label, phase, start});
}

void FieldManager::OnTutorialInfo(const ApiTutorialInfoResponse& e) {
    Store(
        std::make_shared<FieldData>(e.field_get_area_info, e.field_get_cooking_info, false, false));
    ItemManager::Instance()->UpdateUserInfo(e.user_get_info, e.user_get_object_info);
    Store(std::make_shared<AreaShopData>(e.shop_get_object_info));
    if (commandPractitioner.IsCommandOverIndex(StoredUserInfo()->step, Step::RecipeWait)) {
        TutorialRecipe();
    }
    slideHint->SetActiveSliderArrow(false);
    StartRoutine(InitField());
}

Routine FieldManager::OnOpenFieldOnTutorial() {
    if (const auto user = StoredUserInfo(); user->IsTutorialEnd()) {
        // The last dish reached the server, but its answer never reached this device.
        Log::Warning("データ破損の可能性!チュートリアル　Server完了, Client未終了");
        LeaveTutorial();
    } else {
        commandPractitioner.CommandPhase(user->step);
    }
    co_await WaitUntil([this] { return isTutorialEnd; });
}

void FieldManager::TutorialNextCommand() {
    commandPractitioner.CommandNext();
}

Routine FieldManager::NameRegister() {
    CreateAndGetCharaUp();
    co_await OnTutoTextLumbix(TextID::AskName, "Idle", "Tilthead", "", STAYS_OPEN);
    co_await WaitUntilGone(Windows()->Open<NameUpdateWindow>());
    commandPractitioner.CommandNext();
}

Routine FieldManager::BirthdayRegister() {
    CreateAndGetCharaUp();
    co_await OnTutoTextLumbix(TextID::AskBirthday, "Joy", "Tilthead", "", STAYS_OPEN);
    const auto para = std::make_shared<BirthdayUpdateWindowPara>();
    co_await WaitUntilGone(Windows()->Open<BirthdayUpdateWindow>(para));
    commandPractitioner.CommandNext();
}

Routine FieldManager::BirthdayMessage() {
    const Ref<CharaUpTutorialWindow> closeUp = CreateAndGetCharaUp([self = Ref(this)] {
        if (self) {
            self->TutorialNextCommand();
        }
    });
    const std::optional<std::string> reply = BirthdayReply(StoredUserInfo()->birthday);
    if (!reply) {
        co_return commandPractitioner.CommandLavel(Step::BirthdayRegister);
    }
    co_await OnTutoTextLumbix(TextID::AskBirthday, "Idle", "Idle", *reply, STAYS_OPEN);
    co_await OnTutoTextLumbix(TextID::ComeHome, "Idle", "Jump", "", AUTO_CLOSE);
    objManager->SetActiveDishSpace(false);
    closeUp->CloseWindow();
}

Routine FieldManager::ShopTransition() {
    objManager->MoveCamera(FieldType::Indoor);
    objManager->cameraController->MoveLock = true;
    Windows()->AllShow(false);
    co_await OnTutoText(TextID::ThisIsHome, "", STAYS_OPEN);
    objManager->SetActiveDishSpace(true);
    co_await LeadTo(ShopWindow::TYPE_NAME, TextID::TapTable, false);
    // The cooked dish starts the next step, which ends this one. A refusal leads back to the shop.
    while (true) {
        co_await OnTutoText(TextID::TapRiceBall, "", AUTO_CLOSE);
        co_await WaitUntil([] { return IsAtRestOn(ShopWindow::TYPE_NAME); });
    }
}

Routine FieldManager::RecipeWait() {
    co_await WaitUntilGone(Windows()->GetWindow<ShopWindow>());
    co_await Admire();
    co_await OnTutoText(TextID::DishIsOut, "", STAYS_OPEN);
    co_await LeadTo(InventoryWindow::TYPE_NAME, TextID::TapInventory, true);
    co_await OnTutoText(TextID::TapGoodsTab, "", STAYS_OPEN);
    // Placing the chair starts the next step.
    co_await OnTutoText(TextID::TapChair, "", AUTO_CLOSE);
}

Routine FieldManager::GoodsPutAfter() {
    TutorialRecipe();
    co_await Admire();
    co_await OnTutoText(TextID::ChairIsOut, "", AUTO_CLOSE);
    const auto guide = std::make_shared<ImageGuideWindowPara>(GuideID::HowToPlay);
    co_await WaitUntilGone(Windows()->Open<ImageGuideWindow>(guide));
    Windows()->AllShow(false);
    CreateAndGetCharaUp();
    co_await WaitForSecondsRealtime(PAUSE_SECONDS);
    co_await OnTutoTextLumbix(TextID::SmellsGood, "Idle", "Idle", "", STAYS_OPEN);
    co_await OnTutoTextLumbix(TextID::FetchingFriends, "Tilthead", "Idle", "", AUTO_CLOSE);
    commandPractitioner.CommandNext();
}

Routine FieldManager::LastDishPutApiRequest() {
    const auto pack = std::make_shared<ApiMakeDish>(FieldType::Indoor, int(CookID::RICE_BALL),
                                                    ShopLines(), false);
    // After a refusal there is nothing left to tap here, so the player starts again from the title.
    SendRequest(
        pack, [](const auto&) { LeaveTutorial(); }, &ApiMessage::TitleBackCall);
    co_return;
}

}  // namespace Ovlo
