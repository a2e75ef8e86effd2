/*
 * Checks the general helpers: searching and copying objects, turning world points into screen
 * points, grid and number arithmetic, and turning colours, types and records into text and back.
 * The scene tests build small trees from text, with names repeated on purpose so that the order of
 * a search shows in its result.
 */
#include "foundation/Helper.h"

#include <gmock/gmock.h>

#include "engine/graphics/Stage.h"
#include "engine/widgets/Canvas.h"
#include "support/EngineTest.h"

namespace Ovlo {
namespace {

using namespace Helper;
using testing::ElementsAre;
using HelperTest = EngineTest;

struct Note {
    std::string text;
    std::vector<int> numbers;

    OVLO_DESCRIBE(Note, (), text, numbers)
};

// Gives the type-name test a template with several arguments and, in `Inner`, a template nested in
// another.
template <class... Types>
struct Pack {
    template <class T>
    struct Inner {};
};

TEST_F(HelperTest, ADirectChildWinsAndThenTheEarlierSubtree) {
    const Ref<GameObject> root = Build(R"(
name: root
children:
  - {name: first, active: false, children: [{name: mid, children: [{name: A}, {name: B}]}]}
  - {name: A, components: [CanvasGroup, CanvasGroup], children: [{name: B, CanvasGroup: {}}]})");
    // The tree holds an A earlier and deeper, under `mid`, but the direct child wins. No B is a
    // direct child, so the one in the first subtree is found, even though that subtree is
    // inactive.
    EXPECT_EQ(FindChild(root, "A"), root->Child(1));
    EXPECT_EQ(FindChild(root, "B")->Parent()->name, "mid");
    // The name is settled first: the B found has no CanvasGroup, and the search does not go on to
    // the other B that has one.
    EXPECT_FALSE(FindChild<CanvasGroup>(root, "B"));
    EXPECT_TRUE(FindChild<CanvasGroup>(root, "A/B"));
    EXPECT_FALSE(FindChild(root, "root"));
    // Counts the root itself along with its six descendants. The next line gets 2 from three
    // groups, because an object gives one component even if it has two.
    EXPECT_EQ(GetAllChildren(root).size(), 7u);
    EXPECT_EQ(GetAllComponents<CanvasGroup>(root).size(), 2u);

    ChangeLayerAll(root, 9);
    EXPECT_EQ(FindChild(root, "B")->layer, 9);
}

TEST_F(HelperTest, CopiesArePlacedByTheirOriginal) {
    const Ref<GameObject> root = Build(R"(
at: [1, 0]
children:
  - {name: piece, active: false, scale: 2, children: [{name: AnimatorTransform, scale: 3}]})");
    const Ref<GameObject> piece = root->Child(0);
    piece->SetLocalPosition({4, 5});
    const Ref<GameObject> copy = GetCopy(piece);
    // The root at (1, 0) plus the local (4, 5). The copy keeps the place but not the inactive
    // state or the scale of 2.
    EXPECT_EQ(copy->WorldPosition(), Vec2(5, 5));
    EXPECT_TRUE(copy->ActiveInHierarchy() && copy->scale == Vec2(1));

    const Ref<GameObject> holder = CopyPiece(piece, root, {7, 8, 9});
    EXPECT_EQ(holder->name, "copy_piece");
    EXPECT_EQ(WorldPosition3D(*holder->Child(0)), Vec3(7, 8, 9));
    // The piece's scale of 2 times the 3 of its `AnimatorTransform`.
    EXPECT_EQ(holder->Child(0)->WorldScale(), Vec2(6));
}

TEST_F(HelperTest, AWidgetCanBePutOverAPointOfTheWorld) {
    Restart({}, {1080, 2400});
    const auto camera =
        Build("{at: [1, 2], Camera: {orthographicSize: 4}}")->GetComponent<Camera>();
    const Ref<GameObject> canvas = Build("{Canvas: {}, children: [{name: mark}]}");
    canvas->Child(0)->SetWorldPosition(
        WorldPositionToUIPosition(*camera, *canvas->GetComponent<Canvas>(), {2, 3, 0}));
    // Eight world units fill 2400 pixels, so one unit is 300. The point lies one unit right of and
    // above the camera: 540 + 300 and 1200 + 300.
    EXPECT_LT(Length(CenterOf(*canvas->Child(0)) - Vec2(840, 1500)), 0.1f);
    EXPECT_TRUE(DisLess(GetScreenPointWorldPos({{0, 1, -1}, {}}, {840, 1500}), {2, 3, 3}, 0.01f));
}

TEST_F(HelperTest, EdgesRingsAndWraps) {
    const Rect square = Rect::Around({0, 0}, {2, 2});
    // The squares share the edge at x = 1, and touching counts as overlapping.
    EXPECT_TRUE(IsOverlaps(square, Rect::Around({2, 0}, {2, 2})));
    EXPECT_FALSE(IsOverlaps(square, Rect::Around({2.01f, 0}, {2, 2})));
    // One turn at most is added or taken away: 25 becomes 15, not 5, and 10 itself stays.
    EXPECT_THAT((std::vector{GetLoop(-1, 10), GetLoop(25, 10), GetLoop(10, 10)}),
                ElementsAre(9, 15, 10));
    const std::vector<Vec2> ring{{0, 0},  {-1, 1}, {0, 1},   {1, 1}, {1, 0},
                                 {1, -1}, {0, -1}, {-1, -1}, {-1, 0}};
    // The centre comes first, then its eight neighbours in this order. Two rings make a 5 by 5
    // block, hence 25.
    EXPECT_EQ(FindOneRingV2({0, 0}, 0), ring);
    EXPECT_EQ(FindOneRingV2({0, 0}, -3).size(), 1u);
    EXPECT_EQ(FindRingV2({0, 0}, 2).size(), 25u);
}

TEST_F(HelperTest, ColoursAndNumbersInTexts) {
    EXPECT_EQ(GetColorString("x", HexToColor("ff080011")), "<color=#FF0800>x</color>");
    // The last two digits are read over, and the colour stays opaque.
    EXPECT_EQ(HexToColor("ff080011").a, 1);
    EXPECT_THROW(HexToColor("#FF0800"), std::invalid_argument);
    EXPECT_THROW(HexToColor("FFF"), std::out_of_range);
    // Negative, unreadable, empty and overflowing entries are dropped without an error; spaces and
    // a plus sign are allowed.
    EXPECT_THAT(GetIntArray("3, -1,x,, +7 ,99999999999"), ElementsAre(3, 7));
}

TEST_F(HelperTest, ARandomSelectionRepeatsNothing) {
    const std::vector<int> list{1, 2, 3};
    // A count of -1 takes the whole list. Asking for more than the filter lets through gives just
    // what there is.
    EXPECT_THAT(RandomSelect(-1, list), testing::UnorderedElementsAre(1, 2, 3));
    EXPECT_THAT(RandomSelect(2, list, [](int each) { return each == 2; }), ElementsAre(2));
    EXPECT_EQ(RandomSelect(2, list).size(), 2u);
    EXPECT_EQ(RandomSelect(0, list).size(), 0u);
    EXPECT_EQ(Utf16Length(RandomString(5)), 5);
}

TEST_F(HelperTest, TypesHaveReadableNames) {
    EXPECT_EQ(GetTypeName(typeid(Pack<Note, Ref<Canvas>>)), "Pack<Note, Ref<Canvas>>");
    EXPECT_THROW(GetTypeName(typeid(Pack<int>::Inner<int>)), std::logic_error);
    EXPECT_TRUE(StringToType("Ovlo.Canvas"));
    EXPECT_FALSE(StringToType("Ovlo.Nothing"));
}

TEST_F(HelperTest, AnInstanceComesBackOnlyAsItsOwnType) {
    const std::string text = InstanceToString(Note{"おにわ", {1, 2}});
    EXPECT_EQ(ToJson(StringToInstance<Note>(text).value()), R"({"text":"おにわ","numbers":[1,2]})");
    // A text made from another type, or one with its beginning cut off, gives no value instead of
    // throwing.
    EXPECT_FALSE(StringToInstance<Note>(InstanceToString(5)));
    EXPECT_FALSE(StringToInstance<Note>(text.substr(4)));
    EXPECT_FALSE(StringToInstance<Note>("?"));

    const Value map = Value::FromJson(R"({"n": 1, "none": null})").value();
    // The null entry falls back to the default: 1 + 10. A value of the wrong type throws instead.
    EXPECT_EQ(GetFromDic<int>(map, "n") + GetFromDic(map, "none", 10), 11);
    EXPECT_THROW(GetFromDic<std::string>(map, "n"), std::bad_cast);
}

}  // namespace
}  // namespace Ovlo
