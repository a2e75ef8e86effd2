#pragma once

#include <string>
#include <vector>

#include "engine/data/Describe.h"
#include "model/AppDataType.h"
#include "model/master/ErrorMasterEnum.h"

// The rows of the game's fixed tables, as `assets/master/` writes them.

namespace Ovlo {

struct GoodsMasterData {
    int id = 0;
    std::string name;
    /// Chooses what a visitor does on these goods.
    int category = 0;
    /// A `GoodsAttribute`.
    int type = 0;
    int size = 0;
    /// Added to the tap bonus of whoever sits here.
    int touch_object_add_value = 0;
    int limit = 0;
    std::string description;

    OVLO_DESCRIBE(GoodsMasterData, (), id, name, category, type, size, touch_object_add_value,
                  limit, description)
};

struct MaterialMasterData {
    int id = 0;
    std::string name;
    /// The most that the player may hold.
    int limit = 0;
    std::string description;

    /// Rice is never used up.
    bool IsInfinity() const { return id == int(FoodID::RICE); }

    OVLO_DESCRIBE(MaterialMasterData, (), id, name, limit, description)
};

struct TreasureMasterData {
    /// That of the character who brings it.
    int id = 0;
    std::string name;
    int limit = 0;
    std::string description;
    std::string get_comment;

    OVLO_DESCRIBE(TreasureMasterData, (), id, name, limit, description, get_comment)
};

struct RecipeMasterData {
    int id = 0;
    std::string name;
    int lottery_count = 0;
    int lottery_cycle = 0;
    std::string description;

    static bool IsRiceBall(int id) { return id == int(CookID::RICE_BALL); }

    OVLO_DESCRIBE(RecipeMasterData, (), id, name, lottery_count, lottery_cycle, description)
};

/// One ingredient of the recipe `id`.
struct RecipeMaterialMasterData {
    int id = 0;
    int number = 0;
    int obj_kind = 0;
    int obj_id = 0;
    int obj_value = 0;

    bool IsInfinity() const { return obj_value == 0; }

    OVLO_DESCRIBE(RecipeMaterialMasterData, (), id, number, obj_kind, obj_id, obj_value)
};

struct CharacterInfoMasterData {
    int id = 0;
    std::string name;
    int master_id = 0;
    int duration = 0;
    /// In minutes.
    int touch_cool_time = 0;
    int touch_count = 0;
    int gift_rate = 0;
    int treasure_visit_count = 0;
    std::string description;
    int favorite_goods_id = 0;
    int favorite_recipe_id = 0;
    std::string touch_first_message;

    OVLO_DESCRIBE(CharacterInfoMasterData, (), id, name, master_id, duration, touch_cool_time,
                  touch_count, gift_rate, treasure_visit_count, description, favorite_goods_id,
                  favorite_recipe_id, touch_first_message)
};

/// One animation of the character `id`.
struct CharacterActionMasterData {
    static constexpr std::string_view ANI_NAME = "Ani_{0:D4}_{1:D4}";

    int id = 0;
    int action_id = 0;
    /// 1 idle, 2 tap with a bonus, 3 plain tap, 4 message, 5 question, 6 login bonus.
    int action_type = 0;
    /// These two narrow an idle to the goods in use.
    int category = 0;
    int goods_id = 0;
    std::string effect_name;

    /// The animator state that plays it.
    std::string AniName() const;

    OVLO_DESCRIBE(CharacterActionMasterData, (), id, action_id, action_type, category, goods_id,
                  effect_name)
};

/// The actions of one character.
struct CharacterActionList {
    CharacterActionList() = default;
    explicit CharacterActionList(const CharacterActionMasterData& first)
        : chara_id(first.id), list{first} {}

    int chara_id = 0;
    std::vector<CharacterActionMasterData> list;

    OVLO_DESCRIBE(CharacterActionList, (), chara_id, list)
};

struct CharacterQuestionMasterData {
    int id = 0;
    std::string body;

    OVLO_DESCRIBE(CharacterQuestionMasterData, (), id, body)
};

/// One choice of the question `id`, with the character's reply to it.
struct CharacterQuestionChoiceMasterData {
    int id = 0;
    /// Its number, from 1.
    int kind = 0;
    std::string choice_word;
    std::string answer;

    OVLO_DESCRIBE(CharacterQuestionChoiceMasterData, (), id, kind, choice_word, answer)
};

/// The choices of one question.
struct CharacterQuestionChoiceList {
    CharacterQuestionChoiceList() = default;
    explicit CharacterQuestionChoiceList(const CharacterQuestionChoiceMasterData& first)
        : id(first.id), list{first} {}

    int id = 0;
    std::vector<CharacterQuestionChoiceMasterData> list;

    OVLO_DESCRIBE(CharacterQuestionChoiceList, (), id, list)
};

enum class TextWindowCommandType { balloon, rect };
OVLO_DESCRIBE_ENUM(TextWindowCommandType, balloon, rect)

/// One text of the tutorial.
struct TutorialText {
    TextWindowCommandType type = TextWindowCommandType::balloon;
    int dataIndex = 0;
    /// The JSON of the balloon's command.
    std::string text;

    OVLO_DESCRIBE(TutorialText, (), type, dataIndex, text)
};

/// One page of the picture guide `id`.
struct GuideMasterData {
    int id = 0;
    std::string image;
    /// The words under the picture, which has no lettering of its own.
    std::string caption;
    std::string comment;

    OVLO_DESCRIBE(GuideMasterData, (), id, image, caption, comment)
};

struct ErrorMasterData {
    int id = 0;
    std::string title;
    std::string message;

    ErrorMasterEnum GetEnum() const { return ErrorMasterEnum(id); }
    bool SameID(ErrorMasterEnum code) const { return GetEnum() == code; }

    OVLO_DESCRIBE(ErrorMasterData, (), id, title, message)
};

}  // namespace Ovlo
