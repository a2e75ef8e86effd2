/*
 * Carries a recipe from its ingredient rows to a dish on a field's table. Holdings are compared
 * with the master rows, and what is missing is priced on copies of the shop's lines. After the
 * overwrite question and the report of seen marks comes one request, whose answer starts the
 * cooking effect; the open shop screen gets the dish only once that effect calls back. In the
 * tutorial no request is sent and the field is driven directly. The steps are chained by
 * callbacks, so a step that does not call back ends the road there.
 */
#include "shop/ShopCommonMethod.h"

#include "content/IconLoadUtility.h"
#include "engine/bundles/Resources.h"
#include "field/FieldManager.h"
#include "field/FieldRequests.h"
#include "field/FieldUIManager.h"
#include "field/effects/FieldEffects.h"
#include "field/spaces/SpaceData.h"
#include "foundation/Saturated.h"
#include "model/master/MasterData.h"
#include "model/player/ItemManager.h"
#include "model/player/UserPrefs.h"
#include "model/shop/VideoAdRiceBallData.h"
#include "server/endpoints/FieldEndpoints.h"
#include "shop/NewMarks.h"
#include "shop/Prices.h"
#include "shop/ShopScreen.h"
#include "shop/ads/VideoAd.h"

namespace Ovlo::ShopCommonMethod {

namespace {

constexpr const char* TEXT_OVERWRITE = "りょうりが残っています\n新しいりょうりへ置き換えますか？";

using Ingredient = RecipeMaterialMasterData;

std::vector<Ingredient> IngredientsOf(int recipeId) {
    return MasterRows<RecipeMaterialMasterDataList>(recipeId);
}

bool HasEnough(const Ingredient& row) {
    // A material without an item record counts as lacking. With a record, the exact amount is
    // enough: 3 held for 3 needed passes.
    const auto held = ItemManager::Instance()->GetItemData(ObjKind::MATERIAL, row.obj_id);
    return held && held->obj_value >= row.obj_value;
}

/// Null when the material is not on sale.
std::shared_ptr<ShopGetObjectInfo> ShortageLine(const ShopLines& onSale, const Ingredient& row) {
    // A line whose condition is not met is passed over, as if the material were not on sale.
    const auto found = std::ranges::find_if(onSale, [&](const auto& line) {
        return line->obj_id == row.obj_id && line->is_condition_enable;
    });
    if (found == onSale.end()) {
        return nullptr;
    }
    // A copy, because count and price are overwritten below and the stored shop line must keep its
    // own.
    const auto line = std::make_shared<ShopGetObjectInfo>(**found);
    // With 5 needed and 2 held this becomes 3.
    line->obj_value = SaturatedDifference(
        row.obj_value, ItemManager::Instance()->HeldAmount(ObjKind::MATERIAL, row.obj_id));
    // Cost is worked out before the assignment, so it still sees the shop's own price in the line.
    // The 64-bit result is brought into the range of an int and kept from going below zero.
    line->purchase_value = std::max(0, Saturated(Prices::Cost(*line, line->obj_value)));
    return line;
}

void HandDishToField(FieldType fieldType, int dishId) {
    // Looked up only when the effect has ended, so the dish goes to the screen that is open at
    // that moment. With none open, nothing is handed over.
    if (const Ref<ShopScreen> screen = ShopScreen::FindOpen()) {
        screen->OnChangeDish(dishId, fieldType);
    }
}

/// The server hears of the tutorial's dish only at the tutorial's end.
void MakeDishInTutorial(FieldType fieldType, int dishId) {
    ShowMakingDishAni(dishId, [=] {
        HandDishToField(fieldType, dishId);
        // OnChangeDish has already woken the field if a screen was open; this call does it when
        // there was none. The field must be active before the tutorial takes its next step.
        FieldManager::Instance()->SetActiveField(true, true);
        FieldUIManager::Instance()->AllShow(false);
        FieldManager::Instance()->TutorialNextCommand();
    });
}

void RequestDish(FieldType fieldType, int dishId, const ShopLines& shortage, bool isAdWatch) {
    // Read before the request is sent, because by the time of the answer the stored cooking may
    // already name the new dish.
    const auto before = StoredCooking(fieldType);
    // The id is copied out now, not read later through the record. With recipe 4 on the table and
    // 7 requested, the table goes on naming 4 until the effect ends. Without a stored cooking, the
    // new id stands in for the old one.
    const int previous = before ? before->recipe_id : dishId;
    SendRequest(std::make_shared<ApiMakeDish>(fieldType, dishId, shortage, isAdWatch),
                [=](const MakeDishResponseData& answer) {
                    const FieldCookingInfo& dish = answer.cooking_create.cooking;
                    // The table keeps its old dish until the effect has played.
                    if (const auto table = StoredCooking(fieldType)) {
                        table->recipe_id = previous;
                    }
                    MakeDishCom_OnSuccess(dish.FieldID(), dish.recipe_id);
                });
}

}  // namespace

void Connect_UpdateNewIcon(NoParameterDel callback) {
    const auto marks = Stored<ShopNewUpdateData>();
    // With nothing to report, the callback runs before this function returns; otherwise it waits
    // for the answer. Callers must cope with both.
    if (!marks || (marks->itemId.empty() && marks->recipeId.empty() && marks->tabId.empty())) {
        return callback();
    }
    SendRequest(std::make_shared<ApiShopNewUpdate>(*marks),
                [callback](const auto&) { callback(); });
}

PriceKind GetPriceKindForObjKind(int kind) {
    switch (ObjKind(kind)) {
    case ObjKind::HANAMARU_GOLD:
        return PriceKind::GOLD;
    case ObjKind::HANAMARU:
        return PriceKind::NORMAL;
    case ObjKind::MONEY:
        return PriceKind::MONEY;
    // Whatever is not one of the three currencies ends here, so callers need no check of their own
    // beforehand.
    default:
        return PriceKind::NONE;
    }
}

bool CheckPurchaseNotMatForMaterial(int materialId) {
    // The record counts, not its amount: a material used up to 0 still passes here, though
    // HasEnough refuses it as soon as 1 is needed.
    return ItemManager::Instance()->GetItemData(ObjKind::MATERIAL, materialId) != nullptr;
}

bool CheckPurchaseNotMatForRecipe(int recipeId) {
    const std::vector<Ingredient> rows = IngredientsOf(recipeId);
    // all_of is true for an empty range, so a recipe without ingredient rows has to be refused
    // explicitly.
    return !rows.empty() &&
           std::ranges::all_of(rows, CheckPurchaseNotMatForMaterial, &Ingredient::obj_id);
}

bool CheckMakeRecipe(int recipeId) {
    const std::vector<Ingredient> rows = IngredientsOf(recipeId);
    // As above, a recipe without rows must not pass as one that can be cooked.
    return !rows.empty() && std::ranges::all_of(rows, HasEnough);
}

std::optional<ShopLines> GetShortageMaterialList(int recipeId) {
    const std::vector<Ingredient> rows = IngredientsOf(recipeId);
    const auto shops = Stored<ShopInfos>();
    const auto materials = shops ? shops->FindGroup(int(ShopID::MATERIAL)) : nullptr;
    // An empty optional means that the shortage cannot be bought, while an empty list means that
    // nothing is missing. Callers have to tell the two apart.
    if (rows.empty() || !materials) {
        return std::nullopt;
    }
    ShopLines shortage;
    for (const Ingredient& row : rows) {
        // emplace_back returns the new element, so a null line is noticed at once and the partial
        // list is dropped. A returned list therefore holds no null, which ConfirmAndMakeDish
        // relies on. Needing 5 with 2 held and 1 with 4 held gives a single line, for 3 of the
        // first.
        if (!HasEnough(row) &&
            !shortage.emplace_back(ShortageLine(materials->shop_get_object_infos, row))) {
            return std::nullopt;
        }
    }
    return shortage;
}

void MakeDishConfirmWindow(FieldType fieldType, NoParameterDel callback) {
    if (FieldManager::Instance()->IsDishOverwrite(fieldType)) {
        return FieldUIManager::Instance()->Ask(TEXT_OVERWRITE, callback);
    }
    callback();
}

void ConfirmAndMakeDish(FieldType fieldType, int dishId, ShopLines shortageMateral) {
    // Captured by copy, since the player's and the server's answers can come after this function
    // has returned. The copied list keeps its lines alive until then.
    MakeDishConfirmWindow(fieldType, [=] {
        // The marks are seen before the report below goes out, not after it.
        for (const auto& line : shortageMateral) {
            if (line->is_new) {
                NewMarks::See(*line);
            }
        }
        // The report forgets what has been seen, so those marks must not come back afterwards.
        for (const auto& recipe : StoredOrNew<ShopInfos>()->shop_get_recipe_info) {
            recipe->is_new = NewMarks::IsNew(*recipe);
        }
        // Cooking waits until the report is through, or starts at once when there was none to
        // send.
        Connect_UpdateNewIcon([=] { MakeDishCom(fieldType, dishId, shortageMateral); });
    });
}

void MakeDishCom(FieldType fieldType, int dishId, ShopLines shortageMateral) {
    if (UserPrefs::IsTutorial()) {
        return MakeDishInTutorial(fieldType, dishId);
    }
    // Serves both as the direct call and as the video's listener: true after a watched video,
    // false when the failure may pass quietly. A video closed early or a missing connection sends
    // no request, so nothing is bought or cooked.
    const auto request = [=](bool isAdWatch) {
        RequestDish(fieldType, dishId, shortageMateral, isAdWatch);
    };
    if (!VideoAdRiceBallData::IsRiceBallVideoAd(dishId)) {
        return request(false);
    }
    // The receiver is empty when no shop screen is open, and then no video starts.
    if (const Ref<IVideoAdReceiver> receiver =
            VideoAdInitializer::RiceBallVideoAdReceiver(request)) {
        receiver->LoadAndShow();
    }
}

void MakeDishCom_OnSuccess(FieldType fieldType, int dishId) {
    ShowMakingDishAni(dishId, [=] { HandDishToField(fieldType, dishId); });
}

void ShowMakingDishAni(int recipeId, NoParameterDel callback) {
    const auto effect = std::make_shared<MakingDishEffectPara>();
    effect->Dish = IconLoadUtility::GetIconImage(ObjKind::RECIPE, recipeId);
    for (const Ingredient& row : IngredientsOf(recipeId)) {
        effect->Materials.push_back(IconLoadUtility::GetIconImage(ObjKind::MATERIAL, row.obj_id));
    }
    const auto para = std::make_shared<ShowEffecWindowPara>(effect);
    para->OnCloseAniEnd = callback;
    const Ref<BaseUIManager> windows = BaseUIManager::Instance();
    // The callback runs either here or when the window has closed, not both. A second effect is
    // not opened over one that is still showing.
    if (!effect->Dish || effect->Materials.empty() || windows->GetWindow<ShowEffectWindow>()) {
        return callback();
    }
    windows->Open<ShowEffectWindow>(para);
}

void PointAtInTutorial(const Ref<GameObject>& button) {
    if (UserPrefs::IsTutorial()) {
        Resources::Load<Template>("ShopAndInventoryTutorialArrow").Instantiate(button);
    }
}

}  // namespace Ovlo::ShopCommonMethod
