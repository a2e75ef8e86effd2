#pragma once

#include "engine/core/Event.h"
#include "model/collection/LoginBonusData.h"
#include "model/field/FieldData.h"
#include "model/player/UserInfo.h"
#include "server/ApiPack.h"
#include "server/endpoints/ShopEndpoints.h"

namespace Ovlo {

/// What the footer's buttons should wear: the number of presents, and two "new" marks.
struct FooterBadges {
    int present_get_footer_badge = 0;
    bool shop_get_footer_badge = false;
    bool album_get_footer_badge = false;

    OVLO_DESCRIBE(FooterBadges, (), present_get_footer_badge, shop_get_footer_badge,
                  album_get_footer_badge)
};

struct FieldLoginRequestData : ApiRequestParam {
    int shop_id = int(ApiShopId::AREA);
    std::string token = NewRequestToken();

    OVLO_DESCRIBE(FieldLoginRequestData, (), shop_id, token)
};

struct FieldLoginResponseData : ApiResponseParam, FooterBadges {
    bool news_get_popup = false;
    bool ad_get_touch_info = false;
    bool ad_get_cooking_release = false;
    bool ad_get_cooking_info = false;
    std::vector<LoginBonusInfo> login_get_bonus;
    AreaList field_get_area_info;
    CookingList field_get_cooking_info;
    ItemList user_get_object_info;
    std::shared_ptr<UserInfo> user_get_info = std::make_shared<UserInfo>();
    ShopLines shop_get_object_info;
    std::vector<int> guide_get_history;

    OVLO_DESCRIBE(FieldLoginResponseData, (FooterBadges), news_get_popup, ad_get_touch_info,
                  ad_get_cooking_release, ad_get_cooking_info, login_get_bonus, field_get_area_info,
                  field_get_cooking_info, user_get_object_info, user_get_info, shop_get_object_info,
                  guide_get_history)
};

/// Logs in to the field. It stores the rice ball's video flags and the guides seen; the rest is
/// the caller's to store.
class ApiFieldLogin : public ApiPack<FieldLoginRequestData, FieldLoginResponseData> {
public:
    ApiFieldLogin() : ApiPack(RequestData()) {}

    std::string GetAPIURL() const override { return "home"; }

protected:
    void APIDataCache(const ResponseData& response) override;
};

struct FieldReloadResponseData : ApiResponseParam, FooterBadges {
    bool ad_get_touch_info = false;
    AreaList field_get_area_info;
    CookingList field_get_cooking_info;

    OVLO_DESCRIBE(FieldReloadResponseData, (FooterBadges), ad_get_touch_info, field_get_area_info,
                  field_get_cooking_info)
};

/// Fetches the field again. It stores nothing.
class ApiFieldReload : public ApiPack<ApiRequestParam, FieldReloadResponseData> {
public:
    std::string GetAPIURL() const override { return "home/reload"; }
};

struct ApiTutorialInfoRequest : ApiRequestParam {
    int shop_id = int(ApiShopId::AREA);

    OVLO_DESCRIBE(ApiTutorialInfoRequest, (), shop_id)
};

struct ApiTutorialInfoResponse : ApiResponseParam {
    AreaList field_get_area_info;
    CookingList field_get_cooking_info;
    ItemList user_get_object_info;
    std::shared_ptr<UserInfo> user_get_info = std::make_shared<UserInfo>();
    ShopLines shop_get_object_info;
    bool ad_get_cooking_release = false;

    OVLO_DESCRIBE(ApiTutorialInfoResponse, (), field_get_area_info, field_get_cooking_info,
                  user_get_object_info, user_get_info, shop_get_object_info, ad_get_cooking_release)
};

/// Stands in for the login during the tutorial. It stores only the rice ball's video flags.
class ApiTutorialInfo : public ApiPack<ApiTutorialInfoRequest, ApiTutorialInfoResponse> {
public:
    ApiTutorialInfo() : ApiPack(RequestData()) {}

    std::string GetAPIURL() const override { return "tutorial/info"; }

protected:
    void APIDataCache(const ResponseData& response) override;
};

struct ApiSetGoodsRequestData : ApiRequestParam {
    int field_id = 0;
    int area_id = 0;
    int goods_id = 0;
    std::string token = NewRequestToken();

    OVLO_DESCRIBE(ApiSetGoodsRequestData, (), field_id, area_id, goods_id, token)
};

struct ApiSetGoodsResponseData : ApiResponseParam {
    bool goods_set = false;
    AreaList field_get_area_info;
    CookingList field_get_cooking_info;

    OVLO_DESCRIBE(ApiSetGoodsResponseData, (), goods_set, field_get_area_info,
                  field_get_cooking_info)
};

/// Puts goods on a slot. It stores nothing.
class ApiSetGoods : public ApiPack<ApiSetGoodsRequestData, ApiSetGoodsResponseData> {
public:
    ApiSetGoods(FieldType fieldType, int areaID, int goodsID)
        : ApiPack({{}, int(fieldType), areaID, goodsID}) {}

    std::string GetAPIURL() const override { return "goods/set"; }
};

struct ApiResetGoodsRequest : ApiRequestParam {
    int field_id = 0;
    int area_id = 0;

    OVLO_DESCRIBE(ApiResetGoodsRequest, (), field_id, area_id)
};

struct ApiResetGoodsResponse : ApiResponseParam {
    bool goods_reset = false;
    AreaList field_get_area_info;
    CookingList field_get_cooking_info;

    OVLO_DESCRIBE(ApiResetGoodsResponse, (), goods_reset, field_get_area_info,
                  field_get_cooking_info)
};

/// Puts away the goods of one slot, or of all, and stores the field.
class ApiResetGoods : public ApiPack<ApiResetGoodsRequest, ApiResetGoodsResponse> {
public:
    ApiResetGoods() = default;
    ApiResetGoods(FieldType type, int areaId) : ApiPack({{}, int(type), areaId}) {}

    std::string GetAPIURL() const override { return "goods/reset"; }

protected:
    void APIDataCache(const ResponseData& response) override;
};

/// What cooking has made: the dish on its table, and what is left of the materials.
struct CookingCreate {
    /// The materials used, with their new totals.
    ItemList sub_object;
    FieldCookingInfo cooking;

    OVLO_DESCRIBE(CookingCreate, (), sub_object, cooking)
};

struct MakeDishRequestData : ApiRequestParam {
    int field_id = 0;
    int recipe_id = 0;
    int shop_id = int(ApiShopId::MATERIAL);
    std::vector<PurchaseItemList> item_list;
    bool is_ad_watch = false;
    std::string token = NewRequestToken();

    OVLO_DESCRIBE(MakeDishRequestData, (), field_id, recipe_id, shop_id, item_list, is_ad_watch,
                  token)
};

struct MakeDishResponseData : ApiResponseParam, FooterBadges {
    ShopPurchaseItem shop_purchase_item;
    CookingCreate cooking_create;
    bool ad_get_cooking_release = false;
    bool ad_get_cooking_info = false;
    bool ad_get_touch_info = false;
    AreaList field_get_area_info;
    CookingList field_get_cooking_info;

    OVLO_DESCRIBE(MakeDishResponseData, (FooterBadges), shop_purchase_item, cooking_create,
                  ad_get_cooking_release, ad_get_cooking_info, ad_get_touch_info,
                  field_get_area_info, field_get_cooking_info)
};

/// Cooks a dish and sets it out. It stores the holdings, the field and the video flags.
class ApiMakeDish : public ApiPack<MakeDishRequestData, MakeDishResponseData> {
public:
    /// `itemList` is what to buy on the way: shop lines, each with the quantity as its `obj_value`.
    ApiMakeDish(FieldType fieldType, int recipeId, const ShopLines& itemList, bool is_ad_watch);

    /// Raised with each answer, for the footer to hear while it is open.
    static inline Event<const FooterBadges&> onFooterBadges;

    std::string GetAPIURL() const override { return "cooking/create"; }

protected:
    void APIDataCache(const ResponseData& response) override;
};

struct IntaractiveRequestData : ApiRequestParam {
    explicit IntaractiveRequestData(const FieldAreaInfo& info, int questId = 0, int answerId = 0);

    int field_id = 0;
    int area_id = 0;
    int chara_id = 0;
    int question_id = 0;
    int question_kind = 0;
    std::string token = NewRequestToken();

    OVLO_DESCRIBE(IntaractiveRequestData, (), field_id, area_id, chara_id, question_id,
                  question_kind, token)
};

struct IntaractiveResponseData : ApiResponseParam {
    InteractiveData touch_bonus;
    std::shared_ptr<UserInfo> user_get_info = std::make_shared<UserInfo>();

    OVLO_DESCRIBE(IntaractiveResponseData, (), touch_bonus, user_get_info)
};

/// Reports a tap on a visitor, or the answer to its question. It stores nothing.
class ApiIntaractive : public ApiPack<IntaractiveRequestData, IntaractiveResponseData> {
public:
    explicit ApiIntaractive(const FieldAreaInfo& info, int questId = 0, int answerId = 0)
        : ApiPack(RequestData(info, questId, answerId)) {}

    std::string GetAPIURL() const override { return "touch/bonus"; }

protected:
    bool IsDateUpdate() const override { return false; }
};

struct IntaractiveWithAdsResponseData : IntaractiveResponseData {
    bool ad_touch_update = false;
    bool ad_get_touch_info = false;

    OVLO_DESCRIBE(IntaractiveWithAdsResponseData, (IntaractiveResponseData), ad_touch_update,
                  ad_get_touch_info)
};

/// The same for a tap whose video has been watched.
class ApiIntaractiveWithAds
    : public ApiPack<IntaractiveRequestData, IntaractiveWithAdsResponseData> {
public:
    explicit ApiIntaractiveWithAds(const FieldAreaInfo& info) : ApiPack(RequestData(info)) {}

    std::string GetAPIURL() const override { return "ad/touch/update"; }

protected:
    bool IsDateUpdate() const override { return false; }
};

}  // namespace Ovlo
