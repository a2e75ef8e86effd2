#pragma once

#include <string>
#include <vector>

#include "collection/closeup/CharaUpWindow.h"
#include "engine/widgets/Label.h"

namespace Ovlo {

struct CharaUpQuestionWindowPara : CharaUpWindowPara {
    CharaUpQuestionWindowPara() = default;
    CharaUpQuestionWindowPara(int charaId, int questId, Item bonus, IntParameterDel callback)
        : CharaUpWindowPara(charaId), QuestID(questId), Bonus(bonus), CallbackOnClose(callback) {}

    int QuestID = 0;
    Item Bonus;
    /// Learns, once the window has closed, the number of the choice: from 1, or 0 for none.
    IntParameterDel CallbackOnClose;
};

class CharaUpQuestionWindowView : public CharaUpWindowView {
public:
    IntParameterDel OnClickAnswerEvent;

    void OnClick_Choice(int num) { OnClickAnswerEvent(num); }
    void SetActiveQuestion(bool isActive, std::string text);
    /// A choice without words has no button. False when none is shown.
    bool SetActiveChoices(bool isActive, const std::vector<std::string>& labels = {});

    void OnOpenBeforAni(WindowParameter& p) override;

private:
    Ref<Label> m_TxtQuestion;
    /// Each lies on its button.
    std::vector<Ref<Label>> m_TxtChoices;

    OVLO_DESCRIBE(CharaUpQuestionWindowView, (CharaUpWindowView), m_TxtQuestion, m_TxtChoices,
                  OnClick_Choice)
};

/// A visitor asks a question. A tap shows the choices in its place; it replies to the one that the
/// player picks, and gives the same bonus for any.
class CharaUpQuestionWindow
    : public Window<CharaUpQuestionWindowView, CharaUpQuestionWindowPara, CharaUpWindow> {
public:
    void DisplayChoices();
    /// Counted from 1; a number without an answer is ignored.
    void SelectChoice(int num);

protected:
    void SettingView() override;
    void OnDisplayCharaAniEnd() override;
    void OnCloseAniEnd() override;

private:
    void EndCharaAnimation();

    /// The replies to the choices; empty until those are shown.
    std::vector<std::string> answers;
    int selectAnswerNum = 0;

    OVLO_DESCRIBE(CharaUpQuestionWindow, (WindowBase))
};

}  // namespace Ovlo
