#pragma once

#include "field/tutorial/TutorialChara.h"
#include "ui/WindowBase.h"

namespace Ovlo {

struct CharaUpTutorialWindowPara : WindowParameter {
    CharaUpTutorialWindowPara() { IsOpenCloseAniWithFade = true; }
};

class CharaUpTutorialWindowView : public WindowViewBase {
public:
    Ref<GameObject> CharaParent() const { return m_CharaParent; }

    void OnOpenBeforAni(WindowParameter&) override { m_CharaParent->SetActive(true); }
    void OnCloseBeforAni() override { m_CharaParent->SetActive(false); }

private:
    Ref<GameObject> m_CharaParent;

    OVLO_DESCRIBE(CharaUpTutorialWindowView, (WindowViewBase), m_CharaParent)
};

/// The screen on which the guide stands while it talks; its words are balloons of their own. The
/// stage stays empty when the guide's content is not loaded.
class CharaUpTutorialWindow : public Window<CharaUpTutorialWindowView, CharaUpTutorialWindowPara> {
public:
    void PlayCharaQuestionAnime(std::string_view animeName);
    void SetCloseAniEndDel(NoParameterDel del) { Para().OnCloseAniEnd = std::move(del); }

protected:
    void OnOpenBeforeAni(WindowParameter& p) override;

private:
    Ref<TutorialChara> m_CharaCon;

    OVLO_DESCRIBE(CharaUpTutorialWindow, (WindowBase))
};

}  // namespace Ovlo
