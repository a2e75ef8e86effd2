#pragma once

#include "engine/animation/Animator.h"
#include "engine/graphics/Renderer.h"
#include "field/TapUIHandler.h"
#include "foundation/Delegates.h"
#include "model/field/FieldData.h"

namespace Ovlo {

/// The balloon over a visitor who has something for the player.
class SerifControl : public TapUIHandler {
public:
    /// Hides it.
    void Init(NoParameterDel onTap);
    /// Does nothing for a state that has no picture.
    void PlayIn(CharaState state);
    void PlayOut();
    void OnTapEvent() override;

private:
    Sprite PictureOf(CharaState state) const;
    void SetTappable(bool isTappable);

    Sprite m_PicGetCoin;
    Sprite m_PicMessage;
    Sprite m_PicQuestion;
    OptionalRef<SpriteRenderer> m_Skin;
    Ref<Animator> m_Animator;
    NoParameterDel m_OnTapDel;

    OVLO_DESCRIBE(SerifControl, (TapUIHandler), m_PicGetCoin, m_PicMessage, m_PicQuestion, m_Skin)
};

}  // namespace Ovlo
