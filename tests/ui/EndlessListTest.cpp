/*
 * Checks a scrolling list that shows many data entries through a few row objects, which it moves
 * and refills. Make builds a list from a template, fills it and lets a frame pass; the tests then
 * scroll it by finger, wheel or bar, and Offset works the scroll position out from where the cells
 * stand while checking that they agree. Rows are built from CountingRow, which counts how often it
 * is given data. The last test covers a slider that takes the place of a scroll view's bar.
 */
#include "ui/lists/EndlessList.h"

#include <cmath>

#include "engine/scene/ComponentType.h"
#include "engine/widgets/ScrollRect.h"
#include "support/EngineTest.h"

namespace Ovlo {
namespace {

using Type = InputEvent::Type;

// Five and a half rows fit the view of 550, so at most seven can be seen in part at the same time.
constexpr float ROW = 100;
constexpr float VIEW = 550;
/// What the spring leaves of an over-scroll.
constexpr float SLACK = 11.01f;

struct Numbered : EndlessListItemData {
    explicit Numbered(int id) : id(id) {}
    int GetID() const override { return id; }

    int id;
};

// The counter is static and thus shared by all rows and tests. Set it to 0 right before the action
// to be measured.
class CountingRow : public SquareEndlessListItem {
public:
    void SetData(std::shared_ptr<EndlessListItemData> data, int index) override {
        EndlessListItem::SetData(std::move(data), index);
        ++fills;
    }

    static inline int fills = 0;

    OVLO_DESCRIBE(CountingRow, (EndlessListItem))
};

// Lets the templates below name CountingRow among their components.
const RegisterComponents<CountingRow> registered;

class EndlessListTest : public EngineTest {
protected:
    /// The game's own list, or a bare one of the class given, with any further child.
    void Make(int count, const std::string& type = "", const std::string& child = "") {
        const std::string row = R"({name: itemTemplate, anchor: top-left, size: [200, 100],
            components: [CountingRow, Image], Button: {onClick: OnClickItem}})";
        const std::string own = "use: ui/parts/EndlessList, children: [" + row + "]";
        // This variant has a scrollbar only if the caller passes one as the further child;
        // otherwise bar is null.
        const std::string bare = "components: [Image, " + type +
                                 "], children: [{name: content, anchor: fill, children: [" + row +
                                 "]}, " + child + "]";
        const Ref<GameObject> canvas = Build("{Canvas: {}, children: [{size: [600, 550], " +
                                             (type.empty() ? own : bare) + "}]}");
        list = canvas->GetComponentInChildren<EndlessList>();
        bar = canvas->GetComponentInChildren<Scrollbar>();
        list->Init([this](Ref<EndlessListItem> item) { clicked.push_back(item->Data()->GetID()); });
        for (int id = 0; id < count; ++id) {
            list->AddData(std::make_shared<Numbered>(id));
        }
        Step();
    }

    /// How far the list is scrolled. All cells must agree on it, and leave no gap in the view.
    float Offset(int columns = 1) const {
        // A cell of row r stands at y = offset - r * 100, so adding the row back gives the offset.
        // With three columns, index 7 lies in row 7 / 3 = 2.
        const auto offsetOf = [&](const Ref<EndlessListItem>& item) {
            return item->Owner().anchoredPosition.y + float(item->DataIndex() / columns) * ROW;
        };
        // Needs at least one cell, so Offset must not be called on an empty list.
        const float offset = offsetOf(list->Items().front());
        int missing = 0;
        for (int index = 0; index < std::ssize(list->Datas()); ++index) {
            const float top = offset - float(index / columns) * ROW;
            // Counts the entries that ought to be visible, and the cells found in view are taken
            // off again below. At offset 60 the tops run from 60 down to -540, which makes seven
            // rows; at offset 0 they run from 0 to -500, which makes six.
            missing += top > -VIEW && top < ROW;
        }
        for (const Ref<EndlessListItem>& item : list->Items()) {
            const float top = item->Owner().anchoredPosition.y;
            missing -= top > -VIEW && top < ROW;
            EXPECT_NEAR(offsetOf(item), offset, 0.2f);
            EXPECT_EQ(item->Data(), list->Datas().at(item->DataIndex()));
        }
        EXPECT_EQ(missing, 0) << "at " << offset;
        return offset;
    }

    // A positive distance moves the finger up and the list towards its end.
    void Fling(float distance) { Drag(ON_ROW, ON_ROW + Vec2(0, distance)); }

    const Vec2 ON_ROW{150, 660};
    Ref<EndlessList> list;
    Ref<Scrollbar> bar;
    std::vector<int> clicked;
};

TEST_F(EndlessListTest, TenThousandRowsPassThroughSevenObjects) {
    Make(10'000);
    // The longest way the list can scroll: 1,000,000 - 550 = 999,450.
    const float end = 10'000 * ROW - VIEW;
    int last = 0;
    for (const Ref<EndlessListItem>& item : list->Items()) {
        item->OnLastItemDataSet = [&](int index) { last = std::max(last, index); };
    }
    // Each step skips about 20 rows, more than there are cells, so the cells cannot merely move up
    // by one but must be given new places and data.
    for (int i = 1; i <= 500; ++i) {
        bar->SetValue(float(i) / 500);
        ASSERT_NEAR(Offset(), end * float(i) / 500, 0.5f);
    }
    EXPECT_EQ(last, 9999);
    // Seven rows and the template, which stays among the children.
    EXPECT_EQ(list->Content()->ChildCount(), 7 + 1);

    CountingRow::fills = 0;
    bar->SetValue(0);
    EXPECT_NEAR(Offset(), 0, 0.2f);
    // The jump from the end to the start fills each of the seven rows once and passes over the
    // thousands between.
    EXPECT_EQ(CountingRow::fills, 7);
}

TEST_F(EndlessListTest, TheRowsStayUnderTheFingerAndGlideOnWhenFlung) {
    Make(100);
    Send({Type::PointerDown, ON_ROW});
    for (float y = 20; y <= 200; y += 20) {
        Send({Type::PointerMove, ON_ROW + Vec2(0, y)});
    }
    // The finger rests before it is lifted, so no speed is left and the list stays near 200
    // instead of gliding on.
    Step(10);
    Send({Type::PointerUp, ON_ROW + Vec2(0, 200)});
    Step(10);
    EXPECT_NEAR(Offset(), 200, 10);
    EXPECT_TRUE(clicked.empty());

    Fling(300);
    for (int frame = 0; frame < 10; ++frame) {
        const float before = Offset();
        Step();
        EXPECT_GT(Offset(), before + 30);
    }
    EXPECT_NEAR(bar->GetValue(), Offset() / (100 * ROW - VIEW), 1e-4);

    const float caught = Offset();
    // The first tap catches the gliding list, which then stands still exactly where it was. The
    // second tap falls on a list at rest and counts as a click.
    Tap(ON_ROW);
    Step(5);
    EXPECT_EQ(Offset(), caught);
    Tap(ON_ROW);
    // The view's middle is at 667, so its top is at 942 and the finger 282 below it. With the list
    // caught at 500, that is 782 / 100, row 7.
    EXPECT_EQ(clicked.back(), int((caught + 667 + VIEW / 2 - ON_ROW.y) / ROW));
}

TEST_F(EndlessListTest, EveryListComesToRestAtItsEnds) {
    const std::tuple<const char*, int, int> cases[] = {{"", 1, 3},
                                                       {"", 1, 6},
                                                       {"", 1, 7},
                                                       {"EndlessList", 1, 20},
                                                       {"SquareEndlessList", 3, 19},
                                                       {"SquareEndlessList", 3, 31}};
    for (const auto& [type, columns, count] : cases) {
        SCOPED_TRACE(count);
        Restart();
        Make(count, type);
        // Six rows are 600 high and can scroll by 50, yet the bar appears with the seventh. The
        // bare lists have no bar at all.
        EXPECT_EQ(bar && bar->Owner().ActiveSelf(), count == 7);
        // Rows are rounded up: 19 entries in three columns make seven rows and an end of 150.
        // Three single rows fit the view, so their end is 0.
        const float end = std::max(0.f, std::ceil(float(count) / float(columns)) * ROW - VIEW);
        for (const float way : {300.f, -300.f}) {
            Fling(way);
            for (int frame = 0; frame < 90; ++frame) {
                Step();
                // Written as middle and tolerance, this is the range from 0 to end, widened on
                // both sides by MaxOutDis and 2 more.
                ASSERT_NEAR(Offset(columns), end / 2, end / 2 + list->MaxOutDis + 2);
            }
            EXPECT_NEAR(Offset(columns), way > 0 ? end : 0, SLACK);
        }
    }
}

TEST_F(EndlessListTest, TheWheelAndTheScrollbarsHandleStopAtTheEnds) {
    Make(20);
    // The wheel event carries just its turn, so the pointer has to be over the list beforehand.
    Send({Type::PointerMove, ON_ROW});
    Send({Type::Wheel, {0, -2}});
    EXPECT_EQ(Offset(), 180);
    // Five notches back would be 450 at 90 each, but the list stops at 0 without the over-scroll
    // that a drag allows.
    Send({Type::Wheel, {0, 5}});
    EXPECT_EQ(Offset(), 0);
    const Vec2 handle = CenterOf(*bar->Owner().FindDescendant("handle"));
    // The handle is pulled by the full height of the view, further than it can go, and the list
    // must end at exactly 1,450.
    Drag(handle, handle - Vec2(0, VIEW));
    EXPECT_EQ(Offset(), 20 * ROW - VIEW);
}

TEST_F(EndlessListTest, RemovingDataRefillsTheRows) {
    Make(8);
    bar->SetValue(1);
    // Index 8 is past the last of eight entries and must change nothing.
    list->RemoveData(8);
    list->RemoveData(0);
    EXPECT_EQ(Offset(), 0);
    list->RemoveData(1);
    Step();
    EXPECT_EQ(Offset(), 0);
    // Removing index 0 leaves 1 to 7, and removing index 1 of those takes away 2. So 1, 3, 4, 5,
    // 6, 7 remain, and the second row shows 3.
    EXPECT_EQ(list->GetItemsSortByY().at(1)->Data()->GetID(), 3);
    EXPECT_EQ(list->Content()->ChildCount(), 6 + 1);
    EXPECT_FALSE(bar->Owner().ActiveSelf());

    list->ClearAllItem();
    // Dragging an emptied list must do no harm; the template is the one child left.
    Fling(300);
    EXPECT_EQ(list->Content()->ChildCount(), 1);

    Make(21, "SquareEndlessList", "{name: scrollbar, use: ui/parts/Scrollbar}");
    // 20 entries in three columns still fill seven rows, so the bar must stay.
    list->RemoveData(0);
    EXPECT_TRUE(bar->Owner().ActiveSelf()) << "seven rows are left";
}

TEST_F(EndlessListTest, ASliderStandsInForAScrollViewsBar) {
    const Ref<GameObject> canvas = Build(R"(
components: [Canvas, PretendingToBeScrollRectBySlider]
children:
  - {name: slider, Slider: {}, children: [{name: handle}]}
  - name: scrollRect
    size: [100, 100]
    ScrollRect: {}
    children:
      - {name: content, anchor: top, size: [100, 300]}
      - {name: verticalScrollbar, Scrollbar: {}, children: [{name: handle}]})");
    const auto slider = canvas->GetComponentInChildren<Slider>();
    const auto view = canvas->GetComponentInChildren<ScrollRect>();
    Step(2);
    // The slider runs the other way round: 1 is the top of the content.
    EXPECT_EQ(slider->GetValue(), 1);
    slider->SetValue(0.25f);
    // The content of 300 can move by 200 in a view of 100, so 0.25 gives (1 - 0.25) * 200 = 150.
    EXPECT_NEAR(view->content->anchoredPosition.y, 150, 0.01f);
    // Content shorter than the view leaves nothing to scroll, and the slider hides.
    view->content->SetSize({100, 50});
    Step(2);
    EXPECT_FALSE(slider->Owner().ActiveSelf());
}

}  // namespace
}  // namespace Ovlo
