/*
 * Declares the calls that list, buy and mark shop goods, each as a request struct, a response
 * struct and an ApiPack class that joins them with a URL. A constructor fills the request, and
 * APIDataCache later takes the answer into the shared stores, chiefly ShopInfos and ItemManager.
 * The field names in OVLO_DESCRIBE mirror the members, so a new member has to be added in both
 * places. PurchaseItemList, ShopPurchaseItem and ApiShopId also serve the cooking call.
 */
#pragma once

#include "model/shop/ShopInfos.h"
#include "server/ApiPack.h"

namespace Ovlo {

// The values are sent to the server as shop ids: GOODS is 2 and MATERIAL is 3 because they count
// on from AREA. A new entry in the middle would shift those after it.
enum class ApiShopId { AREA = 1, GOODS, MATERIAL };

/// So many of one shop line.
struct PurchaseItemList {
    // The id of the shop line, not of the object that the line sells.
    int shop_item_id = 0;
    int num = 0;

    OVLO_DESCRIBE(PurchaseItemList, (), shop_item_id, num)
};

/// What a purchase gained and spent, as new totals.
struct ShopPurchaseItem {
    ItemList add_object;
    ItemList sub_object;

    // It is const because the change happens in ItemManager; this struct stays as it was received.
    void UpdateHoldings() const;

    OVLO_DESCRIBE(ShopPurchaseItem, (), add_object, sub_object)
};

struct ApiShopItemListRequest : ApiRequestParam {
    int shop_id = 0;
    int group_id = 0;

    OVLO_DESCRIBE(ApiShopItemListRequest, (), shop_id, group_id)
};

struct ApiShopItemListResponse : ApiResponseParam {
    // Optional, so that an answer without it can be told from one with default values.
    std::optional<ShopVideoAdInfo> ad_get_shop_info;
    std::optional<ShopOpenInfo> shop_get_shop_info;
    ShopLines shop_get_object_info;
    RecipeLines shop_get_recipe_info;
    std::vector<ShopGetTabBadge> shop_get_tab_badge;

    OVLO_DESCRIBE(ApiShopItemListResponse, (), ad_get_shop_info, shop_get_shop_info,
                  shop_get_object_info, shop_get_recipe_info, shop_get_tab_badge)
};

/// Fetches the lineup of all shops, or of one, and stores it as `ShopInfos`.
class ApiShopItemList : public ApiPack<ApiShopItemListRequest, ApiShopItemListResponse> {
public:
    ApiShopItemList() = default;
    // The inner {} is the ApiRequestParam base, which aggregate initialisation takes first. The
    // values after it follow the order of the fields, so reordering the struct changes what is
    // sent. Here group_id is left at 0.
    explicit ApiShopItemList(int shop_id) : ApiPack({{}, shop_id}) {}

    std::string GetAPIURL() const override { return "shop"; }

protected:
    // Stores a new object, so a ShopInfos pointer obtained earlier still shows the old lineup.
    void APIDataCache(const ResponseData& response) override;
};

struct ShopPurchaseRequestData : ApiRequestParam {
    int shop_id = 0;
    std::vector<PurchaseItemList> item_list;
    // Made when the request object is, so a newly built purchase calls NewRequestToken again,
    // while a copy of this struct keeps the token it has.
    std::string token = NewRequestToken();

    OVLO_DESCRIBE(ShopPurchaseRequestData, (), shop_id, item_list, token)
};

struct ShopPurchaseResponseData : ApiResponseParam {
    ShopPurchaseItem shop_purchase_item;
    std::optional<ShopOpenInfo> shop_get_shop_info;
    // The shop is read from the first of these lines, not from the request. When the list is
    // empty, the groups of the stored lineup are left alone.
    ShopLines shop_get_object_info;

    OVLO_DESCRIBE(ShopPurchaseResponseData, (), shop_purchase_item, shop_get_shop_info,
                  shop_get_object_info)
};

/// Buys from one shop, and stores the holdings and that shop's new lines.
class ApiShopPurchase : public ApiPack<ShopPurchaseRequestData, ShopPurchaseResponseData> {
public:
    ApiShopPurchase(int shop_id, std::vector<PurchaseItemList> itemList)
        : ApiPack({{}, shop_id, std::move(itemList)}) {}
    // Lets callers name one of the fixed shops; the other constructor takes ids known only as
    // numbers.
    ApiShopPurchase(ApiShopId shop_id, std::vector<PurchaseItemList> itemList)
        : ApiShopPurchase(int(shop_id), std::move(itemList)) {}

    std::string GetAPIURL() const override { return "shop/purchase"; }

protected:
    void APIDataCache(const ResponseData& response) override;
};

struct ApiShopNewUpdateRequest : ApiRequestParam {
    std::vector<int> shop_item_id;
    std::vector<int> recipe_id;
    // Holds shop ids, as taken from the tab badges.
    std::vector<int> tab;
    std::string token = NewRequestToken();

    OVLO_DESCRIBE(ApiShopNewUpdateRequest, (), shop_item_id, recipe_id, tab, token)
};

struct ApiShopNewUpdateResponse : ApiResponseParam {
    bool shop_update_new = false;

    OVLO_DESCRIBE(ApiShopNewUpdateResponse, (), shop_update_new)
};

/// Reports the "new" marks that have been seen, and then forgets them.
class ApiShopNewUpdate : public ApiPack<ApiShopNewUpdateRequest, ApiShopNewUpdateResponse> {
public:
    // Copies the lists, so ids noted after this point are not in the request.
    explicit ApiShopNewUpdate(const ShopNewUpdateData& data)
        : ApiPack({{}, data.itemId, data.recipeId, data.tabId}) {}

    std::string GetAPIURL() const override { return "shop/new/update"; }

protected:
    void APIDataCache(const ResponseData& response) override;
};

// Shared by ApiInventoryList and ApiUserObject. They ask the same question of the same URL, but
// read different fields of the answer and store them differently.
struct ApiUserObjectRequest : ApiRequestParam {
    /// The recipes, and the materials that they may need.
    std::vector<int> shop_id = {ShopGetTabBadge::RECIPE_TAB, int(ApiShopId::MATERIAL)};

    OVLO_DESCRIBE(ApiUserObjectRequest, (), shop_id)
};

struct ApiInventoryListResponse : ApiResponseParam {
    // Used twice: to update the holdings, and as the list kept in InventorySortData.
    ItemList user_get_goods_info;
    ItemList user_get_material_info;
    ShopLines shop_get_object_info;
    RecipeLines shop_get_recipe_info;

    OVLO_DESCRIBE(ApiInventoryListResponse, (), user_get_goods_info, user_get_material_info,
                  shop_get_object_info, shop_get_recipe_info)
};

/// Fetches and stores what the inventory shows. Its lineup replaces the stored one, secret shop
/// and all.
class ApiInventoryList : public ApiPack<ApiUserObjectRequest, ApiInventoryListResponse> {
public:
    ApiInventoryList() : ApiPack(RequestData()) {}

    std::string GetAPIURL() const override { return "user/object"; }

protected:
    void APIDataCache(const ResponseData& response) override;
};

// Has one list for all holdings, where ApiInventoryListResponse has goods and materials apart.
struct ApiUserObjectResponse : ApiResponseParam {
    ItemList user_get_object_info;
    ShopLines shop_get_object_info;
    RecipeLines shop_get_recipe_info;

    OVLO_DESCRIBE(ApiUserObjectResponse, (), user_get_object_info, shop_get_object_info,
                  shop_get_recipe_info)
};

/// Fetches all holdings, and merges its lineup into the stored one.
class ApiUserObject : public ApiPack<ApiUserObjectRequest, ApiUserObjectResponse> {
public:
    ApiUserObject() : ApiPack(RequestData()) {}

    std::string GetAPIURL() const override { return "user/object"; }

protected:
    // Falls back to storing the answer as a whole lineup when there is none to merge into.
    void APIDataCache(const ResponseData& response) override;
};

struct ApiVideoAdFromShopRequest : ApiRequestParam {
    int group_id = 1;

    OVLO_DESCRIBE(ApiVideoAdFromShopRequest, (), group_id)
};

struct ApiVideoAdFromShopResponse : ApiResponseParam {
    bool ad_shop_update = false;
    // Its id tells which group takes the lines. If it is absent, they reach the flat list but no
    // group.
    std::optional<ShopOpenInfo> shop_get_shop_info;
    ShopLines shop_get_object_info;

    OVLO_DESCRIBE(ApiVideoAdFromShopResponse, (), ad_shop_update, shop_get_shop_info,
                  shop_get_object_info)
};

/// Reports the video that opens the secret shop, and stores that shop's lines.
class ApiVideoAdFromShop : public ApiPack<ApiVideoAdFromShopRequest, ApiVideoAdFromShopResponse> {
public:
    ApiVideoAdFromShop() : ApiPack(RequestData()) {}

    std::string GetAPIURL() const override { return "ad/shop/update"; }

protected:
    void APIDataCache(const ResponseData& response) override;
};

}  // namespace Ovlo
