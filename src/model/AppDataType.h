#pragma once

#include "engine/data/Describe.h"

// The kinds and ids that the server and the master tables agree on.

namespace Ovlo {
inline namespace AppDataType {

/// The kind of anything that is held, sold or granted.
enum class ObjKind {
    NONE = 0,
    HANAMARU_GOLD = 100,
    HANAMARU = 110,
    GOODS = 200,
    MATERIAL = 210,
    TREASURE = 220,
    AREA = 230,
    MONEY = 10000,
    RECIPE = 20000,
    MAX = 20001,
};

enum class HanamaruID { ID = 1 };

/// Gold is kept in two halves, paid and free. `All` asks for their sum, and is never held.
enum class HanamaruGoldID { None, Toll, Free, All };

enum class ShopID { AREA = 1, GOODS, MATERIAL, RECIPE, HANAMARU, MAX };

enum class FoodID {
    RICE = 1,
    BREAD,
    PASTA,
    BEEF,
    PORK,
    AJI,
    SALMON,
    SANMA,
    CARROT,
    POTATO,
    ONION,
    LETTUCE,
    RADISH,
    TOMATO,
    NORI,
    KATAKURIKO,
    CURRY_POWDER,
    MAX,
};

enum class CookID {
    RICE_BALL = 1,
    TOAST,
    TOMATO_SALAD,
    RADISH_SALAD,
    MEAT_POTATO,
    YASAI_ITAME,
    AJI_FRY,
    SANMA_SIOYAKI,
    SALMON_CHAZUKE,
    MEAT_PASTA,
    BEEF_CURRY,
    SUBUTA,
    MAX,
};

enum class GoodsID { RED_CHAIR = 1, BLUE_BALL, WHITE_TABLE, YELLOW_CUSHION, PURPLE_BIKE, MAX };

/// Where goods may stand.
enum class GoodsAttribute { BOTH, INDOOR, OUTDOOR, MAX };

enum class GoodsSize { S, M, MAX };

enum class TreasureID { APRON = 1, MANTLE, TOWEL, BOW_TIE, SUNGLASS, TUXEDO, MAX };

enum class FriendID { APLON_QZ = 1, MANTLE_QZ, TOWEL_QZ, BOW_TIE_QZ, SUNGLASS_QZ, TUXEDO_QZ, MAX };

enum class CharaID { LUMBIX = 1, VELLIQUAN, MAX };

}  // namespace AppDataType

// A description inside the inline namespace would clash with those outside it.
OVLO_DESCRIBE_ENUM(ObjKind, NONE, HANAMARU_GOLD, HANAMARU, GOODS, MATERIAL, TREASURE, AREA, MONEY,
                   RECIPE, MAX)

}  // namespace Ovlo
