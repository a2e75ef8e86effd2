/*
 * Builds two of the field's requests and takes answers about the field into shared state. Video
 * flags go to VideoAdRiceBallData, holdings to ItemManager, and areas and cooking to a new
 * FieldData that replaces the stored one whole. Cooking does all three and then tells the footer.
 */
#include "server/endpoints/FieldEndpoints.h"

#include "foundation/DataStore.h"
#include "model/player/GuideWatchingData.h"
#include "model/player/ItemManager.h"
#include "model/shop/VideoAdRiceBallData.h"

namespace Ovlo {

void ApiFieldLogin::APIDataCache(const ResponseData& response) {
    VideoAdRiceBallData::UpdateData(response.ad_get_cooking_info, response.ad_get_cooking_release);
    StoredOrNew<GuideWatchingData>()->guide_get_history = response.guide_get_history;
}

// This answer has no ad_get_cooking_info, so false goes in its place.
void ApiTutorialInfo::APIDataCache(const ResponseData& response) {
    VideoAdRiceBallData::UpdateData(false, response.ad_get_cooking_release);
}

void ApiResetGoods::APIDataCache(const ResponseData& response) {
    if (!response.goods_reset) {
        return;
    }
    // The answer carries no touch-video flag, so the stored field's flag is carried over; with no
    // stored field it becomes false.
    const auto before = Stored<FieldData>();
    Store(std::make_shared<FieldData>(response.field_get_area_info, response.field_get_cooking_info,
                                      before && before->FieldAdsInfo, false));
}

ApiMakeDish::ApiMakeDish(FieldType fieldType, int recipeId, const ShopLines& itemList,
                         bool is_ad_watch) {
    RequestData& request = requestParam.emplace();
    request.field_id = int(fieldType);
    request.recipe_id = recipeId;
    for (const auto& line : itemList) {
        // A line with id 12 and obj_value 3 is sent as {12, 3}.
        request.item_list.push_back({line->id, line->obj_value});
    }
    request.is_ad_watch = is_ad_watch;
}

void ApiMakeDish::APIDataCache(const ResponseData& response) {
    VideoAdRiceBallData::UpdateData(response.ad_get_cooking_info, response.ad_get_cooking_release);
    response.shop_purchase_item.UpdateHoldings();
    // Goes in after the purchase, so that a material both bought and used keeps the total left
    // after cooking.
    ItemManager::Instance()->UpdateItemDataByDiff(response.cooking_create.sub_object);
    Store(std::make_shared<FieldData>(response.field_get_area_info, response.field_get_cooking_info,
                                      response.ad_get_touch_info, false));
    // Comes last, so that a listener finds the new field already stored.
    onFooterBadges.Invoke(response);
}

IntaractiveRequestData::IntaractiveRequestData(const FieldAreaInfo& info, int questId, int answerId)
    : field_id(info.field_id),
      area_id(info.area_id),
      chara_id(info.chara_id),
      question_id(questId),
      question_kind(answerId) {}

}  // namespace Ovlo
