#pragma once

/// The names of the content's bundles and assets; `Format` fills in the ids. A bundle whose name
/// has an extension holds one asset, and is read by that name alone.
namespace Ovlo::AssetBundlePathHandler {

// Icons, by id; the currencies' by their kind.
constexpr const char* SHOP_ICON_BUNDLE_PATH_MATERIAL = "Icon/Material";
constexpr const char* SHOP_ICON_PATH_MATERIAL = "MaterialIcon_{0:D3}.png";
constexpr const char* SHOP_ICON_BUNDLE_PATH_GOODS = "Icon/Goods";
constexpr const char* SHOP_ICON_PATH_GOODS = "GoodsIcon_{0:D3}.png";
constexpr const char* SHOP_ICON_BUNDLE_PATH_RECIPE = "Icon/Dish";
constexpr const char* SHOP_ICON_PATH_RECIPE = "DishIcon_{0:D3}.png";
constexpr const char* SHOP_ICON_BUNDLE_PATH_HANAMARU = "Icon/Hanamaru";
constexpr const char* SHOP_ICON_PATH_HANAMARU = "HanamaruIcon_{0:D3}.png";
constexpr const char* SHOP_ICON_BUNDLE_PATH_TREASURE = "Icon/Treasure";
constexpr const char* SHOP_ICON_PATH_TREASURE = "TreasureIcon_{0:D4}.png";
constexpr const char* ICON_BUNDLE_PATH_CHARA = "Icon/Chara";
constexpr const char* ICON_PATH_CHARA = "charaicon_{0:D4}.png";
constexpr const char* ICON_BUNDLE_PATH_POST = "Icon/Post";
constexpr const char* ICON_PATH_POST = "post_{0:D3}.png";

// Pictures. A banner's bundle is the prefix and the banner's file name.
constexpr const char* SHOP_ICON_BUNDLE_PATH_SPACE = "Icon/Space";
constexpr const char* INDOOR_SPACE_ICON_ASSET_PATH = "table_indoor.png";
constexpr const char* OUTDOOR_SPACE_ICON_ASSET_PATH = "table_outdoor.png";
constexpr const char* TUTORIAL_BUNDLE_PATH = "Tutorial";
constexpr const char* GUIDE_BUNDLE_PATH = "Guide";
constexpr const char* LOGIN_BONUS_BANNER_BUNDLE_NAME = "Banner/";

// The cast. An accessory's asset name takes ".prefab" after it.
constexpr const char* CHARA_PREFAB_BUNDLE_NAME = "SpineAnim/Chara{0:D4}";
constexpr const char* CHARA_PREFAB_ASSET_NAME = "Chara{0:D4}.prefab";
constexpr const char* TUTORIAL_CHARA_BUNDLE_NAME = "SpineAnim/Tutorial";
constexpr const char* TUTORIAL_CHARA_ASSET_NAME = "CharaTutorial.prefab";
constexpr const char* CHARA_ACCESSORY_BUNDLE_NAME = "SpineAnim/Accessory";
constexpr const char* CHARA_ACCESSORY_ASSET_NAME = "Accessory{0:D3}";

// The field.
constexpr const char* BG_PREFAB_BUNDLE_NAME = "Map/Prefabs/BG/BG.prefab";
constexpr const char* BG_PREFAB_ASSET_NAME = "BG.prefab";
constexpr const char* GOODS_PREFAB_BUNDLE_NAME = "Map/Prefabs/Goods/GoodsObj_{0:D3}.prefab";
constexpr const char* DISH_PREFAB_BUNDLE_NAME = "Map/Prefabs/Dish/DishObj_{0:D3}.prefab";
constexpr const char* TAP_SPACE_GOODS_PREFAB_BUNDLE_NAME = "Map/Prefabs/Goods/GoodsTapSpace.prefab";
constexpr const char* TAP_SPACE_DISH_PREFAB_BUNDLE_NAME = "Map/Prefabs/Dish/DishTapSpace.prefab";
constexpr const char* EFFECT_FACTORY_BUNDLE_NAME = "Effects/Prefabs";
constexpr const char* EFFECT_FACTORY_ASSET_NAME = "EffectFactory.prefab";

// Music.
constexpr const char* BGM_BUNDLE_MAP = "sound/bgm/bgm_map.ogg";
constexpr const char* BGM_BUNDLE_SECRET_SHOP = "sound/bgm/bgm_secret_shop.ogg";

}  // namespace Ovlo::AssetBundlePathHandler
