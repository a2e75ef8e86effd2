/*
 * Checks a list that shows its entries page by page, four cells at a time, with arrows, swipes and
 * a page number. LetterList and LetterCell are the smallest list and cell that can be built, with
 * one letter for each entry. Show hands over the letters and a page, and Seen turns what is
 * visible into one string that the tests compare.
 */
#include "ui/lists/PagedList.h"

#include "engine/scene/ComponentType.h"
#include "support/EngineTest.h"

namespace Ovlo {
namespace {

class LetterCell : public PagedCell<char, LetterCell> {
public:
    void UpdateCellData(const char& data) override { letter = data; }
    // Puts back a mark that is not in the data, so a cell that stays visible after losing its
    // entry shows up in Seen.
    void Detach() override { letter = '?'; }

    char letter = '?';

    OVLO_DESCRIBE(LetterCell, (PagedCell))
};

class LetterList : public PagedList<char, LetterCell> {
    OVLO_DESCRIBE(LetterList, (Paginater))
};

const RegisterComponents<LetterCell, LetterList> registered;

class PagedListTest : public EngineTest {
protected:
    void Show(std::string_view letters, int page) {
        list->UpdateData({letters.begin(), letters.end()}, page);
        Step();
    }

    Ref<GameObject> Part(std::string_view name) const { return canvas->FindDescendant(name); }

    /// "< efgh > 2/3", with what is hidden left out.
    std::string Seen() const {
        std::string seen = Part("left")->ActiveSelf() ? "< " : "";
        for (const Ref<LetterCell>& cell : canvas->GetComponentsInChildren<LetterCell>()) {
            // ActiveSelf serves as the number of copies, 1 or 0, so hidden cells such as the
            // template add nothing.
            seen.append(cell->Owner().ActiveSelf(), cell->letter);
        }
        seen += Part("right")->ActiveSelf() ? " > " : " ";
        return seen + Part("m_NowPage")->GetComponent<Label>()->text + "/" +
               Part("m_MaxPage")->GetComponent<Label>()->text;
    }

    // Must stay declared before list, which is looked up in it; members are initialised in the
    // order of their declaration.
    const Ref<GameObject> canvas = Build(R"(
Canvas: {}
children:
  - use: ui/parts/Pager
    components: [LetterList]
    children:
      - name: cellTemplate
        size: [280, 280]
        components: [LetterCell, Image]
        ButtonExtension: {OnClick: OnClickCell})");
    const Ref<LetterList> list = canvas->GetComponentInChildren<LetterList>();
};

TEST_F(PagedListTest, APageShowsItsCellsAndTheWaysOn) {
    // Pages are asked for from 0 but shown from 1, and a page out of range is moved to the nearest
    // one: -1 gives 1/2, 99 gives 2/2. An empty list still has one page.
    const std::tuple<const char*, int, const char*> cases[] = {{"", 3, " 1/1"},
                                                               {"abcd", 1, "abcd 1/1"},
                                                               {"abcde", -1, "abcd > 1/2"},
                                                               {"abcde", 99, "< e 2/2"},
                                                               {"abcdefghi", 1, "< efgh > 2/3"}};
    for (const auto& [letters, page, expected] : cases) {
        Show(letters, page);
        EXPECT_EQ(Seen(), expected);
    }
    // The four cells are used again for each page; the fifth is the template.
    EXPECT_EQ(canvas->GetComponentsInChildren<LetterCell>().size(), 4u + 1);
}

TEST_F(PagedListTest, ArrowsAndSwipesTurnPagesAndATapReachesItsCell) {
    std::string tapped;
    list->SetOnClickListener([&](Ref<LetterCell> cell) { tapped += cell->letter; });
    Show("abcdefghi", 0);
    Tap(*Part("right"));
    RunFor(1);
    // The template is child 0, so child 2 is the second cell, which holds "f" on the page "efgh".
    const Vec2 cell = CenterOf(*Part("cellContent")->Child(2));
    Tap(cell);
    RunFor(1);
    Drag(cell, cell - Vec2(200, 0));
    // The first swipe has already reached the last page, so this one must change nothing.
    Drag(cell, cell - Vec2(200, 0));
    EXPECT_EQ(Seen(), "< i 3/3");
    Drag(cell - Vec2(200, 0), cell);
    Tap(*Part("left"));
    EXPECT_EQ(Seen(), "abcd > 1/3");
    // The swipes began on a cell too, but were not taken for taps.
    EXPECT_EQ(tapped, "f");
}

}  // namespace
}  // namespace Ovlo
