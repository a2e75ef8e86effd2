/*
 * Leads a visitor's question through its stages: question, choices, reply, bonus. What a tap does
 * depends on the handler in the view's OnCloseEvent, which first shows the choices and is then
 * replaced by the inherited closing. Taps work during the slide too, so the player can be ahead of
 * it, and OnDisplayCharaAniEnd has to fit in with whatever stage was reached. The picked number is
 * kept in selectAnswerNum and handed to the caller after closing.
 */
#include "collection/closeup/CharaUpQuestionWindow.h"

#include <algorithm>

#include "engine/scene/ComponentType.h"
#include "model/master/MasterData.h"

namespace Ovlo {

const RegisterComponents<CharaUpQuestionWindow, CharaUpQuestionWindowView> registered;

namespace {

/// In the order of their numbers, which run up to the count of the rows.
std::vector<CharacterQuestionChoiceMasterData> ChoicesOf(int questId) {
    std::vector<CharacterQuestionChoiceMasterData> choices;
    const auto group = FindMaster<CharacterQuestionChoiceMasterDataList>(questId);
    // Looks for 1, 2, 3 and so on in turn, so rows stored as 2, 3, 1 come out as 1, 2, 3. A
    // missing number is skipped, and of two rows with the same number the first is taken. An
    // unknown question gives an empty list.
    for (int kind = 1; group && kind <= std::ssize(group->list); ++kind) {
        const auto row =
            std::ranges::find(group->list, kind, &CharacterQuestionChoiceMasterData::kind);
        if (row != group->list.end()) {
            choices.push_back(*row);
        }
    }
    return choices;
}

}  // namespace

void CharaUpQuestionWindowView::OnOpenBeforAni(WindowParameter& p) {
    CharaUpWindowView::OnOpenBeforAni(p);
    SetActiveChoices(false);
}

void CharaUpQuestionWindowView::SetActiveQuestion(bool isActive, std::string text) {
    SetActiveMessage(isActive);
    m_TxtQuestion->text = std::move(text);
}

// Goes through the label slots, not the words, so slots left over are blanked and hidden, and
// words beyond the last slot are not shown. With three slots and the words "A", "", "C", the first
// and third buttons show and the result is true. Hiding works by blanking every label.
bool CharaUpQuestionWindowView::SetActiveChoices(bool isActive,
                                                 const std::vector<std::string>& labels) {
    bool isAnyShown = false;
    for (std::size_t i = 0; i < m_TxtChoices.size(); ++i) {
        Label& label = *m_TxtChoices[i];
        label.text = isActive && i < labels.size() ? labels[i] : "";
        label.Owner().Parent()->SetActive(!label.text.empty());
        isAnyShown |= !label.text.empty();
    }
    return isAnyShown;
}

void CharaUpQuestionWindow::SettingView() {
    CharaUpWindow::SettingView();
    // Takes the place of the closing handler that the base has just set, so this must come after
    // the base call.
    View().OnCloseEvent = [this] { DisplayChoices(); };
    View().OnClickAnswerEvent = [this](int num) { SelectChoice(num); };
}

void CharaUpQuestionWindow::OnDisplayCharaAniEnd() {
    if (!m_CharaCon) {
        return CharaUpWindow::OnDisplayCharaAniEnd();
    }
    // A quick player may have got to the choices, or even past them, during the slide.
    if (selectAnswerNum != 0) {
        // A reply is already being spoken; going on would replace it with the question.
        return;
    }
    // Filled answers mean that the choices are already up: the character then stays hidden, as
    // DisplayChoices left it, and no tap mark is shown.
    const bool isChoosing = !answers.empty();
    m_CharaCon->PlayCharaUpAnimation(CharaState::Question);
    View().CharaParent()->SetActive(!isChoosing);
    if (const auto question = FindMaster<CharacterQuestionMasterDataList>(Para().QuestID)) {
        View().SetActiveQuestion(true, AddressPlayer(question->body));
        View().SetActiveBtn(!isChoosing);
    }
}

void CharaUpQuestionWindow::DisplayChoices() {
    View().SetActiveBtn(false);
    std::vector<std::string> labels;
    // Answers are stored in step with the labels, so that the number of a button also finds its
    // reply.
    answers.clear();
    for (const CharacterQuestionChoiceMasterData& choice : ChoicesOf(Para().QuestID)) {
        labels.push_back(AddressPlayer(choice.choice_word));
        answers.push_back(AddressPlayer(choice.answer));
    }
    if (!View().SetActiveChoices(true, labels)) {
        return CloseWindow();
    }
    View().CharaParent()->SetActive(false);
    // From here a tap beside the buttons closes the window only if m_IsCloseOnClick allows it.
    View().OnCloseEvent = [this] { OnCloseEvent(); };
}

void CharaUpQuestionWindow::SelectChoice(int num) {
    // Numbers start at 1 and the list at 0: choice 2 reads answers.at(1). Before the choices are
    // shown the list is empty, so any number is turned away.
    if (num < 1 || num > std::ssize(answers)) {
        return;
    }
    selectAnswerNum = num;
    View().SetActiveChoices(false);
    View().SetActiveQuestion(true, answers.at(num - 1));
    View().CharaParent()->SetActive(true);
    // Without a character there is no speech or bonus to wait for, and the reply can be tapped
    // away immediately.
    if (!m_CharaCon) {
        return InviteClose();
    }
    Speak([this] { EndCharaAnimation(); });
}

void CharaUpQuestionWindow::EndCharaAnimation() {
    ShowBonus(Para().Bonus, CharaState::Question, [this] { InviteClose(); });
}

void CharaUpQuestionWindow::OnCloseAniEnd() {
    CharaUpWindow::OnCloseAniEnd();
    Para().CallbackOnClose(selectAnswerNum);
}

}  // namespace Ovlo
