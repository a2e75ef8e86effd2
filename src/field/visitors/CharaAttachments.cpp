/*
 * Ties the pieces of an accessory to the wearer's bones, and places an effect by the entry for its
 * character.
 */
#include "field/visitors/CharaAttachments.h"

#include <algorithm>

#include "engine/scene/ComponentType.h"

namespace Ovlo {

const RegisterComponents<AttachmentBone, CharaEffectBase> registered;

void AttachmentBone::Init(Ref<Skeleton> skeleton) {
    for (const AttachData& piece : Data) {
        // A piece that already has a skeleton keeps it; the wearer's only fills the gap.
        if (!piece.Target->skeleton) {
            piece.Target->skeleton = skeleton;
        }
        piece.Target->SetBone(piece.BoneName);
    }
}

void CharaEffectBase::Place(int charaMstId, bool isOnUI) {
    // If an id is listed twice, the first entry counts.
    const auto setting = std::ranges::find(m_SettingData, charaMstId, &SettingData::CharaMstID);
    if (setting != m_SettingData.end()) {
        Owner().SetLocalPosition(isOnUI ? setting->PostionOnUI : setting->PostionOnField);
        Owner().scale = Vec2(float(isOnUI ? setting->ScaleOnUI : setting->ScaleOnField));
    }
}

}  // namespace Ovlo
