#pragma once

#include "collection/closeup/CharaUpWindow.h"
#include "engine/widgets/Label.h"

namespace Ovlo {

/// A treasure has the id of the character who gives it.
struct CharaUpGetTreasureWindowPara : CharaUpWindowPara {
    using CharaUpWindowPara::CharaUpWindowPara;
};

class CharaUpGetTreasureWindowView : public CharaUpWindowView {
public:
    void SetMessage(int charaId);

    void OnOpenBeforAni(WindowParameter& p) override;

protected:
    void OnMoveCharaEnd() override { SetActiveMessage(true); }

private:
    Ref<Label> m_Message;

    OVLO_DESCRIBE(CharaUpGetTreasureWindowView, (CharaUpWindowView), m_Message)
};

/// A character says a few words and hands its treasure over.
class CharaUpGetTreasureWindow
    : public Window<CharaUpGetTreasureWindowView, CharaUpGetTreasureWindowPara, CharaUpWindow> {
protected:
    void OnDisplayCharaAniEnd() override;

private:
    void EndCharaAnimation();

    OVLO_DESCRIBE(CharaUpGetTreasureWindow, (WindowBase))
};

}  // namespace Ovlo
