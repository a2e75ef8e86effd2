/*
 * Brings the field scene from login to play and refreshes it later. OnStarted covers the screen
 * and goes to the tutorial or to the login, whose answer is stored before InitField loads the
 * bundles, has objManager build the spaces and lifts the cover. OnOpenField then shows the login
 * bonuses and the news and sets isInited, without which CanRefresh refuses. Answers reach the
 * field by way of the stored FieldData, so storing comes before updating.
 */
#include "field/FieldManager.h"

#include <array>

#include "app/web/WebViewWindow.h"
#include "collection/login/LoginBonusWindows.h"
#include "content/AssetBundleLoader.h"
#include "content/AssetBundleManager.h"
#include "content/AssetBundlePathHandler.h"
#include "content/MasterDataManager.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"
#include "engine/text/Strings.h"
#include "field/FieldObjManager.h"
#include "field/FieldRequests.h"
#include "field/FieldUIManager.h"
#include "field/bars/FooterWindow.h"
#include "field/camera/FieldSlideHint.h"
#include "field/effects/EffectFactory.h"
#include "field/guides/ImageGuideWindow.h"
#include "field/guides/TutorialGuidePoper.h"
#include "foundation/SceneControl.h"
#include "model/master/MasterData.h"
#include "model/player/ItemManager.h"
#include "model/player/UserPrefs.h"
#include "server/endpoints/FieldEndpoints.h"
#include "shop/ads/VideoAdIDData.h"
#include "sound/SoundManager.h"

namespace Ovlo {

using namespace AssetBundlePathHandler;

const RegisterComponents<FieldManager> registered;

namespace {

constexpr const char* TEXT_RESET_GOODS = "全てのざっかを片付けます\nよろしいですか？";
constexpr float BGM_FADE_SECONDS = 0.4f;

/// The player is in the middle of something here, and a refresh would close it.
constexpr std::array<std::string_view, 11> NoRefreshList{
    "PostWindow",       "ShopWindow",           "InventoryWindow",       "AlbumWindow",
    "SecretShopWindow", "CharaUpMessageWindow", "CharaUpQuestionWindow", "ImageGuideWindow",
    "WebViewWindow",    "WebViewSecWindow",     "ErrorTextWindow"};

// Without a footer window the badges are dropped.
void ShowBadges(const FooterBadges& badges) {
    if (const Ref<FooterWindow> footer = FieldUIManager::Instance()->GetWindow<FooterWindow>()) {
        footer->ShowBadges(badges);
    }
}

// Fills the stores that the rest of the start reads: the bonuses for OnLoginEvent, the field and
// shop data for the spaces, and the news flag for OnOpenNewsWabView. It has to run before the
// callback that starts InitField.
void StoreLogin(const FieldLoginResponseData& e) {
    Store(std::make_shared<LoginBonusData>(e.login_get_bonus));
    Store(std::make_shared<FieldData>(e.field_get_area_info, e.field_get_cooking_info,
                                      e.ad_get_touch_info, e.news_get_popup));
    ItemManager::Instance()->UpdateUserInfo(e.user_get_info, e.user_get_object_info);
    Store(std::make_shared<AreaShopData>(e.shop_get_object_info));
    TutorialGuidePoper::Instance()->Reset(e.guide_get_history);
}

// The format takes the row's id, so a table of 40 rows adds 40 names.
template <class Table>
void AddBundleOfEachRow(std::vector<std::string>& names, const char* format) {
    for (const auto& row : MasterRows<Table>()) {
        names.push_back(Format(format, row.id));
    }
}

// The loader is passed by value, so the coroutine holds it for as long as the condition refers to
// it. A null loader counts as finished.
Routine WaitForLoader(std::shared_ptr<AssetBundleLoader> loader) {
    co_await WaitWhile([&] { return loader && loader->IsBusy(); });
}

// OnLoginEvent requests the bundle and OpenLoginBonus reads from it under this one name; the two
// must agree.
std::string BannerBundle(const LoginBonusInfo& info) {
    return LOGIN_BONUS_BANNER_BUNDLE_NAME + info.effect_image;
}

/// Empty for a bonus that is not presented.
Ref<LoginBonusWindowBase> OpenLoginBonus(const LoginBonusInfo& info) {
    const Ref<FieldUIManager> windows = FieldUIManager::Instance();
    switch (info.Effect_type()) {
    case LoginBonusInfo::EffectType::Popup:
        // Relies on OnLoginEvent having waited for the banner's bundle.
        return windows->Open<LoginBonusPictWindow>(std::make_shared<LoginBonusPictWindowPara>(
            info, AssetBundleLoader().GetAsset<Sprite>(BannerBundle(info))));
    case LoginBonusInfo::EffectType::AnimatedChara:
        return windows->Open<LoginBonusWindow>(std::make_shared<LoginBonusWindowPara>(info));
    default:
        return {};
    }
}

}  // namespace

// Starting.

void FieldManager::OnStarted() {
    instance = this;
    ItemManager::Instance()->DeleteAllCallBack();
    ArmGuides();
    const Ref<FieldUIManager> windows = World::Get().FindFirst<FieldUIManager>();
    windows->Init();
    // The cover and the icon stay until InitField has everything ready and takes them away.
    windows->Black();
    windows->ShowLoadingIcon(true);

    // InitField and RequestLoaderInField go by this flag and do not ask UserPrefs again.
    isTutorialEnd = !UserPrefs::IsTutorial();
    if (!isTutorialEnd) {
        return Tutorial();
    }
    // Capturing the bare pointer is enough, because Connect_FieldLogin checks that the manager
    // still exists before it calls back.
    Connect_FieldLogin([this] { StartRoutine(InitField()); });
}

void FieldManager::ArmGuides() {
    const auto guides = TutorialGuidePoper::Instance();
    guides->Clear();
    // A function and not a fixed value: it reads UserPrefs when it is called, so the end of the
    // tutorial takes effect without arming the guides again.
    guides->AddEnableEvent([] { return !UserPrefs::IsTutorial(); });
    guides->TutorialGuideEvent = [](int id) {
        BaseUIManager::Instance()->Open<ImageGuideWindow>(
            std::make_shared<ImageGuideWindowPara>(id));
    };
}

void FieldManager::Connect_FieldLogin(NoParameterDel callback) {
    // The answer may arrive after the scene has gone; then nothing is stored and the start does
    // not go on.
    const auto onAnswer = [self = Ref(this), callback](const FieldLoginResponseData& e) {
        if (self) {
            StoreLogin(e);
            ShowBadges(e);
            callback();
        }
    };
    // Without a login there is no field to go back to.
    SendRequest(std::make_shared<ApiFieldLogin>(), onAnswer, &ApiMessage::TitleBackCall);
}

// Each step needs the one before it. The master tables supply the ids that make up the bundle
// names, the bundles hold the music and the prefabs, and the cover is lifted once the spaces and
// the effects are ready.
Routine FieldManager::InitField() {
    // The answer that led here took the icon of its request away, and the field still waits for
    // its content behind the black cover, for as long as a slow network takes.
    FieldUIManager::Instance()->ShowLoadingIcon(true);
    co_await MasterDataManager::Instance()->Init();
    VideoAdIDDataObject::LoadAndStore();
    co_await WaitForLoader(RequestLoaderInField());
    // Its bundle is among those that RequestLoaderInField asked for.
    SoundManager::Instance()->PlayBGM(BGM_BUNDLE_MAP, BGM_FADE_SECONDS, false);

    Ref<EffectFactory> effects = World::Get().FindFirst<EffectFactory>();
    // A factory already in the scene is used again, and a new object is made just where there is
    // none.
    if (!effects) {
        effects = GameObject::Create("EffectFactory")->AddComponent<EffectFactory>();
    }
    effects->Init();
    objManager->Init();
    co_await WaitUntil([&] { return !objManager->IsPrepareField() && effects->IsInited(); });

    const Ref<FieldUIManager> windows = FieldUIManager::Instance();
    // The windows stay hidden while the field fades in and the bonuses and news are shown; the
    // last line of the routine brings them back.
    windows->AllShow(false);
    windows->ShowLoadingIcon(false);
    windows->FadeOut();
    if (!isTutorialEnd) {
        co_await OnOpenFieldOnTutorial();
    }
    co_await OnOpenField();
    windows->AllShow(true);
}

// Goes through the rows of the master tables, which is why InitField waits for MasterDataManager
// first. A bundle needed while the field opens belongs in this list.
std::shared_ptr<AssetBundleLoader> FieldManager::RequestLoaderInField() const {
    std::vector<std::string> names{EFFECT_FACTORY_BUNDLE_NAME,
                                   TAP_SPACE_GOODS_PREFAB_BUNDLE_NAME,
                                   TAP_SPACE_DISH_PREFAB_BUNDLE_NAME,
                                   SHOP_ICON_BUNDLE_PATH_MATERIAL,
                                   SHOP_ICON_BUNDLE_PATH_GOODS,
                                   SHOP_ICON_BUNDLE_PATH_RECIPE,
                                   BG_PREFAB_BUNDLE_NAME,
                                   BGM_BUNDLE_MAP};
    // A regular start loads a prefab for each goods, dish and character row. The tutorial takes
    // one chair and one rice ball instead, so a tutorial step that shows other goods or another
    // dish needs its bundle added to the other branch.
    if (isTutorialEnd) {
        AddBundleOfEachRow<GoodsMasterDataList>(names, GOODS_PREFAB_BUNDLE_NAME);
        AddBundleOfEachRow<RecipeMasterDataList>(names, DISH_PREFAB_BUNDLE_NAME);
        AddBundleOfEachRow<CharacterInfoMasterDataList>(names, CHARA_PREFAB_BUNDLE_NAME);
        names.insert(names.end(),
                     {CHARA_ACCESSORY_BUNDLE_NAME, ICON_BUNDLE_PATH_CHARA,
                      SHOP_ICON_BUNDLE_PATH_HANAMARU, SHOP_ICON_BUNDLE_PATH_TREASURE,
                      ICON_BUNDLE_PATH_POST, SHOP_ICON_BUNDLE_PATH_SPACE, BGM_BUNDLE_SECRET_SHOP});
    } else {
        names.insert(names.end(), {Format(GOODS_PREFAB_BUNDLE_NAME, GoodsID::RED_CHAIR),
                                   Format(DISH_PREFAB_BUNDLE_NAME, CookID::RICE_BALL),
                                   TUTORIAL_BUNDLE_PATH, TUTORIAL_CHARA_BUNDLE_NAME});
    }
    return AssetBundleManager::Instance()->RequestLoadAssetBundle(names);
}

Routine FieldManager::OnOpenField() {
    co_await OnLoginEvent();
    co_await OnOpenNewsWabView();
    // Set last, so that a return from the background during the bonuses or the news does not start
    // a refresh, which would close their windows.
    isInited = true;
}

// Presents the bonuses one after another, in the order of the list, and waits for each window to
// close before it opens the next. Without bonuses it returns at once and leaves windows and camera
// as they are.
Routine FieldManager::OnLoginEvent() {
    const auto bonuses = Stored<LoginBonusData>();
    if (!bonuses || bonuses->LoginBonusInfoList.empty()) {
        co_return;
    }
    FieldUIManager::Instance()->AllShow(false);
    std::vector<std::string> banners;
    for (const LoginBonusInfo& info : bonuses->LoginBonusInfoList) {
        // Of the presented kinds, just the popup shows a banner picture, so the others add no
        // bundle.
        if (info.Effect_type() == LoginBonusInfo::EffectType::Popup) {
            banners.push_back(BannerBundle(info));
        }
    }
    // The banners are requested together and before the first window, so that no download comes
    // between two bonuses.
    co_await WaitForLoader(AssetBundleManager::Instance()->RequestLoadAssetBundle(banners));

    Ref<LoginBonusWindowBase> window;
    for (const LoginBonusInfo& info : bonuses->LoginBonusInfoList) {
        // While the last one is still closing, another of its kind would not open.
        if (window) {
            window->ForceDestory();
        }
        window = OpenLoginBonus(info);
        if (!window) {
            continue;
        }
        // The flag is shared with the handler, which may therefore still write to it after this
        // pass of the loop has ended.
        const auto isClosing = std::make_shared<bool>(false);
        window->Parameter()->OnClose = [isClosing] { *isClosing = true; };
        co_await WaitUntil([&] { return *isClosing; });
    }
    // Reached just when there were bonuses; the early return above leaves the lock untouched.
    objManager->cameraController->MoveLock = false;
}

Routine FieldManager::OnOpenNewsWabView() {
    const auto field = Stored<FieldData>();
    if (!field || !field->FieldNewsPopup) {
        co_return;
    }
    const Ref<WebViewWindow> news = FieldUIManager::Instance()->Open<WebViewWindow>(
        ServerUrlConfig::GetWebViewParameter(WebViewPage::News));
    // An empty Ref tests false, so the wait also ends when the window did not open or has been
    // destroyed.
    co_await WaitWhile([&] { return news && news->IsOpen(); });
    co_await NextFrame();
}

// Refreshing.

void FieldManager::SetActiveField(bool isActive, bool isUpdate) {
    // UpdateFieldObjs shows the objects itself before it applies the state. When hiding, isUpdate
    // makes no difference.
    if (isActive && isUpdate) {
        objManager->UpdateFieldObjs();
    } else {
        objManager->SetActiveFieldObjs(isActive);
    }
}

void FieldManager::UpdateDataAndFirldObj(NoParameterDel callback) {
    objManager->SetActiveFieldObjs(true);
    // The callback also runs when the request fails; the objects are then set once more from the
    // state stored before.
    Connect_UpdateField([this, callback] {
        objManager->UpdateFieldObjs();
        callback();
    });
}

// An answer is stored before the callback runs, while a failure goes straight to it through goOn.
// Both paths first check that the manager still exists, so callers may capture it as a bare
// pointer.
void FieldManager::Connect_UpdateField(NoParameterDel callback) {
    const auto goOn = [self = Ref(this), callback] {
        if (self) {
            callback();
        }
    };
    const auto onAnswer = [self = Ref(this), callback](const FieldReloadResponseData& e) {
        if (self) {
            // The last argument is false where the login passes its news flag, so a reload does
            // not announce news.
            Store(std::make_shared<FieldData>(e.field_get_area_info, e.field_get_cooking_info,
                                              e.ad_get_touch_info, false));
            ShowBadges(e);
            callback();
        }
    };
    SendRequest(std::make_shared<ApiFieldReload>(), onAnswer, goOn);
}

// A single obstacle is enough to refuse: an open ShopWindow, a request under way, IsRefresh
// switched off, or a start that is not over yet.
bool FieldManager::CanRefresh() const {
    const Ref<FieldUIManager> windows = FieldUIManager::Instance();
    const auto isOpen = [&](std::string_view name) { return bool(windows->GetWindow(name)); };
    // Behind the input barrier a tap is on its way to a request, which would collide with ours.
    const bool isBusy = ApiManagerCache::Instance()->IsConnection() || windows->IsInputForbidden();
    return SceneControl::Instance()->NowScene() == SceneID::Field && isInited && IsRefresh &&
           !isBusy && std::ranges::none_of(NoRefreshList, isOpen);
}

void FieldManager::OnBecomeActiveInField() {
    if (!CanRefresh()) {
        return;
    }
    const Ref<FieldUIManager> windows = FieldUIManager::Instance();
    // The windows are closed and the objects changed in the callback of the fade, behind the
    // cover. As Connect_UpdateField also calls back after a failure, the cover is lifted in that
    // case too.
    windows->FadeIn([this, windows] {
        windows->AllCloseAndReturnField();
        UpdateDataAndFirldObj(
            [windows] { windows->FadeOut([windows] { windows->AllShow(true); }); });
    });
}

// Goods, dishes and the view.

void FieldManager::SetChangeGoodsEvent(int goodsID) {
    objManager->SetChangeGoodsEvent(goodsID);
    // Comes after the slots have changed to placement mode, so the change itself happens under the
    // cover.
    FieldUIManager::Instance()->FadeOut();
}

void FieldManager::Connect_SetGoods(FieldType type, int areaID, int goodsID,
                                    NoParameterDel callback) {
    // The handler does not use the manager and does not check for it. The callback can thus run
    // after the scene has gone, and has to guard whatever it captures.
    SendRequest(std::make_shared<ApiSetGoods>(type, areaID, goodsID), [callback](const auto& e) {
        if (e.goods_set) {
            // The ad flag is carried over from the state stored so far, since the new FieldData
            // replaces the old one as a whole.
            const bool offersVideo = StoredOrNew<FieldData>()->FieldAdsInfo;
            Store(std::make_shared<FieldData>(e.field_get_area_info, e.field_get_cooking_info,
                                              offersVideo, false));
        }
        callback();
    });
}

void FieldManager::AllResetGoods() {
    FieldUIManager::Instance()->Ask(
        TEXT_RESET_GOODS, [field = objManager] { field->ResetGoods(); },
        [] { TutorialGuidePoper::Instance()->Send(GuideID::ResetGoods); });
}

void FieldManager::ChangeDish(FieldType type, int dishID) {
    objManager->ChangeDish(type, dishID);
}

// A recipe_id of 0 stands for an empty table, and a field without a stored record counts as empty
// too.
bool FieldManager::IsDishOverwrite(FieldType type) const {
    const auto cooking = StoredCooking(type);
    return cooking && cooking->recipe_id != 0;
}

// Marks the stored record as well as the table, so that those who read the state before the next
// reload find it open. Without a record just the table is opened.
void FieldManager::UnlockDishSpace(FieldType type) {
    if (const auto cooking = StoredCooking(type)) {
        cooking->is_open = true;
    }
    objManager->UnLockDishSpace(type);
}

void FieldManager::SetHideButton(bool isHide) {
    objManager->ChangeHideBtn(isHide);
    if (slideHint) {
        slideHint->SetActiveSliderArrow(!isHide);
    }
}

void FieldManager::MoveCamera(FieldType type) {
    objManager->MoveCamera(type);
}

}  // namespace Ovlo
