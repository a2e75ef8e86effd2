/*
 * Measures the screen once in Initialize, and the scale, safe size and match side found there
 * steer SettingCanvas whenever windows are laid out. Until Initialize has run, the match side is
 * Heght, so SettingCanvas leaves panels alone. Each update runs the server timer first and then
 * looks at the back key. Pausing and resuming both go through SetLocalPush, which plans the
 * notification about dishes on the way out and tells the push manager on the way back.
 */
#include "app/AppControl.h"

#include <algorithm>

#include "app/push/LocalPushManager.h"
#include "engine/core/Time.h"
#include "engine/device/Display.h"
#include "engine/input/Input.h"
#include "engine/video/RewardedVideo.h"
#include "field/FieldManager.h"
#include "foundation/AppServerTimer.h"
#include "foundation/DataStore.h"
#include "foundation/DateUtils.h"
#include "foundation/SceneControl.h"
#include "server/ApiManager.h"
#include "ui/dialogs/FlexibleTextWindow.h"

namespace Ovlo {

namespace {

constexpr const char* QUIT_TITLE = "ゲームを終了する";
constexpr const char* QUIT_TEXT = "ゲームを終了しますか？";
constexpr float CENTER_DROP = 20;

/// Until the last dish runs out; not above zero when there is none.
std::int64_t SecondsOfDishesLeft() {
    // Starting from the lowest time lets any dish replace it. Dishes ending in 100 s and 250.7 s
    // give 250, as the cast drops the fraction; if all have ended, the result is zero or negative.
    DateTime end = DateTime::MinValue();
    if (const auto field = Stored<FieldData>()) {
        for (const auto& dish : field->CookingData) {
            end = std::max(end, dish->EndDate());
        }
    }
    return std::int64_t((end - DateUtils::GetCurrentTime()).TotalSeconds());
}

}  // namespace

void AppControl::Initialize() {
    PersistentSingleton::Initialize();
    const Vec2 screen = Display::Get().Size();
    const Rect safe = Display::Get().SafeArea();
    // Compares the aspect ratios by cross-multiplying. A 1125x2436 screen gives 1827000 > 1500750,
    // so it is tall: the canvases match the width and scale is 750 / 1125, about 0.67. An equal
    // ratio counts as not tall, and either side would then give the same scale.
    const bool isTall = screen.y * DEFULT_WIDTH > screen.x * DEFULT_HEIGHT;
    m_SizeType = isTall ? MatchSizeType::Width : MatchSizeType::Heght;
    scale = isTall ? DEFULT_WIDTH / screen.x : DEFULT_HEIGHT / screen.y;
    safeSize = safe.Size() * scale;
    centerPos = (safe.min - (screen - safe.max)) * scale - Vec2(0, CENTER_DROP);
}

void AppControl::SettingCanvas(const std::vector<Ref<Canvas>>& canvas,
                               const std::vector<Ref<GameObject>>& panel) const {
    for (const Ref<Canvas>& each : canvas) {
        // The enum's order matters here: Width becomes 0 and Heght 1, the number that the canvas
        // takes.
        each->SetMatchWidthOrHeight(float(m_SizeType));
    }
    const Vec2 reference(DEFULT_WIDTH, DEFULT_HEIGHT);
    const Vec2 ratio = safeSize / reference;
    if (m_SizeType == MatchSizeType::Heght || (ratio.x >= 1 && ratio.y >= 1)) {
        return;
    }
    // The panels shrink into the safe area, and widen to make up for some of it.
    const int tightest = ratio.x > ratio.y ? 1 : 0;
    // With a safe size of 690x1500 the ratios are 0.92 and 1.12, so the width is tightest and 60
    // units are missing. Panels scale to 0.92 and their side offsets become -30 and 30; the
    // vertical offsets stay as they were.
    const float shortfall = reference[tightest] - safeSize[tightest];
    for (const Ref<GameObject>& each : panel) {
        each->scale = Vec2(ratio[tightest]);
        each->SetOffsets({-shortfall / 2, each->OffsetMin().y},
                         {shortfall / 2, each->OffsetMax().y});
    }
}

void AppControl::OnUpdate() {
    AppServerTimer::Instance()->Execute(Time::RealtimeSinceStartup());
    const Ref<BaseUIManager> windows = BaseUIManager::Instance();
    // The key is ignored while the loading display is up, a request is under way or a rewarded
    // video is showing, so that none of them loses the window it belongs to. The null test must
    // come before the call on windows.
    if (Input::KeyPressed(Key::Escape) && windows && !windows->LoadingActiveSelf() &&
        !ApiManagerCache::Instance()->IsConnection() && !RewardedVideo::Get().IsShowing()) {
        windows->ActionOnBackButon();
    }
}

void AppControl::OnPaused(bool isPaused) {
    SetLocalPush(isPaused);
    if (const Ref<FieldManager> field = FieldManager::Instance(); field && !isPaused) {
        field->OnBecomeActiveInField();
    }
}

void AppControl::SetLocalPush(bool pause) {
    const auto pushes = LocalPushManager::Instance();
    if (!pause) {
        return pushes->OnResume();
    }
    constexpr auto LOST_DISH = LocalPushManager::PushType::LocalPushLostDish;
    const Ref<FieldManager> field = FieldManager::Instance();
    // A true isInField implies that field is not null, which is why the condition below may read
    // field->IsRefresh without another test.
    const bool isInField = field && SceneControl::Instance()->NowScene() == SceneID::Field;
    if (pushes->IsLocalPushActive(LOST_DISH) && (!isInField || field->IsRefresh)) {
        pushes->OnSuspend(LOST_DISH, {}, {{LocalPushLostDish::DELAY, SecondsOfDishesLeft()}});
    }
}

void AppControl::QuitApp() {
    const auto p = std::make_shared<FlexibleTextWindowPara>(
        QUIT_TITLE, QUIT_TEXT, ButtonType::YesNo, &Application::Quit, nullptr);
    p->NegativeButtonTextChanged("いいえ");
    BaseUIManager::Instance()->Open<TextQuitWindow>(p);
}

}  // namespace Ovlo
