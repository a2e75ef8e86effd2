#pragma once

#include "engine/animation/Animator.h"
#include "foundation/Delegates.h"

namespace Ovlo {

/// The balloon in which a visitor offers a video: the pooled effect "SerifAd".
class SerifAdControl : public Component {
public:
    static constexpr std::string_view ANIME_IN = "SerifIn";
    static constexpr std::string_view ANIME_OUT = "SerifOut";

    /// Hides it until `PlayIn`. Call it once the object has its scale.
    void Init(NoParameterDel onTap);
    void PlayIn();
    void PlayOut();
    void OnTap();

protected:
    void OnCreated() override { templatePosition = m_SerifPostion->LocalPosition(); }

private:
    Ref<GameObject> m_SerifPostion;
    Ref<Animator> m_Animator;
    NoParameterDel m_OnTapDel;
    Vec2 templatePosition{0, 0};
    bool isTap = false;

    OVLO_DESCRIBE(SerifAdControl, (Component), m_SerifPostion, OnTap)
};

}  // namespace Ovlo
