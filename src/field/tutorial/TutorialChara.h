#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "field/visitors/CharaAttachments.h"

namespace Ovlo {

/// The guide in the tutorial's close-up. It rests in the first of its animations, and plays the
/// others, each with its effect, when it is asked to.
class TutorialChara : public Component {
public:
    void Init();
    /// Asking for the resting animation, or for one that it lacks, changes nothing.
    void AnimeChage(std::string_view name);
    void PlayAni(const CharaAnimaData& data);

    /// The last event of every clip but the resting one.
    void OnTapAniEnd();

private:
    Ref<Animator> m_Animator;
    Ref<GameObject> m_Effect;
    std::vector<CharaAnimaData> m_AnimaData;
    Ref<GameObject> effect;
    /// The resting animation's.
    std::string aniName;

    OVLO_DESCRIBE(TutorialChara, (Component), m_Animator, m_Effect, m_AnimaData, OnTapAniEnd)
};

}  // namespace Ovlo
