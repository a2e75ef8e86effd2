/*
 * Runs the close-up in which a character hands over its treasure. When the inherited slide ends,
 * the character speaks, then the balloon goes and the treasure effect plays; the end of that
 * effect is what lets a tap close the window.
 */
#include "collection/closeup/CharaUpGetTreasureWindow.h"

#include "content/IconLoadUtility.h"
#include "engine/scene/ComponentType.h"
#include "field/effects/EffectFactory.h"
#include "field/effects/FieldEffects.h"
#include "foundation/Helper.h"
#include "model/master/MasterData.h"

namespace Ovlo {

const RegisterComponents<CharaUpGetTreasureWindow, CharaUpGetTreasureWindowView> registered;

namespace {

constexpr const char* FALLBACK_MESSAGE = "宝物あげる～";
constexpr const char* EFFECT_NAME = "get_treasure";
constexpr float EFFECT_SCALE = 2;

}  // namespace

void CharaUpGetTreasureWindowView::OnOpenBeforAni(WindowParameter& p) {
    CharaUpWindowView::OnOpenBeforAni(p);
    SetMessage(dynamic_cast<CharaUpWindowPara&>(p).CharaID);
}

void CharaUpGetTreasureWindowView::SetMessage(int charaId) {
    const auto treasure = FindMaster<TreasureMasterDataList>(charaId);
    m_Message->text = treasure ? treasure->get_comment : FALLBACK_MESSAGE;
}

void CharaUpGetTreasureWindow::OnDisplayCharaAniEnd() {
    // Speak needs a character, so without one the base takes over and a tap may close the window
    // at once.
    if (!m_CharaCon) {
        return CharaUpWindow::OnDisplayCharaAniEnd();
    }
    Speak([this] { EndCharaAnimation(); });
}

void CharaUpGetTreasureWindow::EndCharaAnimation() {
    View().SetActiveMessage(false);
    const Ref<GameObject> effect = m_CharaCon->ShowEffect(EFFECT_NAME, EFFECT_SCALE);
    const auto treasure = Helper::GetComponent<EffGetTreasure>(effect);
    // Without the component nothing would ever call finish, so the effect is returned and the
    // window goes straight to its tap mark.
    if (!treasure) {
        EffectFactory::GiveBack(effect);
        return InviteClose();
    }
    const NoParameterDel finish = WhileAlive([this] { InviteClose(); });
    treasure->Init(IconLoadUtility::GetIconImage(ObjKind::TREASURE, Para().CharaID), finish,
                   finish);
    // The ban holds until finish runs, since InviteClose is what lifts it.
    baseUIManager->ForbidAllPlayerUIInput(true);
}

}  // namespace Ovlo
