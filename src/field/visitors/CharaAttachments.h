#pragma once

#include <string>
#include <vector>

#include "engine/animation/Skeleton.h"
#include "engine/scene/Component.h"

namespace Ovlo {

/// An accessory: each of its pieces follows a bone of whoever wears it.
class AttachmentBone : public Component {
public:
    struct AttachData {
        std::string BoneName;
        Ref<BoneFollower> Target;

        OVLO_DESCRIBE(AttachData, (), BoneName, Target)
    };

    void Init(Ref<Skeleton> skeleton);

private:
    std::vector<AttachData> Data;

    OVLO_DESCRIBE(AttachmentBone, (Component), Data)
};

/// For an effect that has to sit differently on each character. An unlisted one leaves it as it is.
class CharaEffectBase : public Component {
public:
    struct SettingData {
        int CharaMstID = 0;
        Vec2 PostionOnField{0, 0};
        int ScaleOnField = 1;
        Vec2 PostionOnUI{0, 0};
        int ScaleOnUI = 1;

        OVLO_DESCRIBE(SettingData, (), CharaMstID, PostionOnField, ScaleOnField, PostionOnUI,
                      ScaleOnUI)
    };

    void SetEffectOnField(int charaMstId) { Place(charaMstId, false); }
    void SetEffectOnUI(int charaMstId) { Place(charaMstId, true); }

private:
    void Place(int charaMstId, bool isOnUI);

    std::vector<SettingData> m_SettingData;

    OVLO_DESCRIBE(CharaEffectBase, (Component), m_SettingData, SetEffectOnField, SetEffectOnUI)
};

/// One animation of a character that has no rows in the action table: its key, its animator state,
/// and the pooled effect that goes with it.
struct CharaAnimaData {
    std::string Name;
    std::string AnimaName;
    std::string EffectName;

    OVLO_DESCRIBE(CharaAnimaData, (), Name, AnimaName, EffectName)
};

}  // namespace Ovlo
