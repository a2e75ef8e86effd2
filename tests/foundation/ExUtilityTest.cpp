/*
 * Checks the text, random, formatting and scene helpers one by one against small fixed inputs,
 * with an engine frame where destruction is delayed.
 */
#include "foundation/ExUtility.h"

#include <gmock/gmock.h>

#include "foundation/SceneControl.h"
#include "support/EngineTest.h"

namespace Ovlo {
namespace {

using namespace ExUtility;
using ExUtilityTest = EngineTest;

TEST_F(ExUtilityTest, TheUsersNameIsPutInAsItStands) {
    // The name itself holds a replacement mark and the placeholder; neither may be expanded again.
    EXPECT_EQ(ReplaceUserName("##USER##、##USER##さん", "$1##USER##"),
              "$1##USER##、$1##USER##さん");
    EXPECT_EQ(ReplaceUserName("##USER##さん", ""), "##USER##さん");
}

TEST_F(ExUtilityTest, PatternsCountCharactersFromTheStartPosition) {
    // The Z is character 7, and 7 - 5 gives 2: the result counts from the start position, in
    // characters and not bytes.
    EXPECT_EQ(RegularExpression_Idx("aいうえおかきZ", RegexPattern::AtoZNumber, 5), 2);
    EXPECT_EQ(RegularExpression_Idx("aい", RegexPattern::AtoZNumber, 9), -1);
    EXPECT_EQ(RegularExpression("あB1", "b(.)", 0, {.ignoreCase = true}).value().groups.at(1), "1");
    EXPECT_EQ(WordsReplacement("ab ab ab\tx ac\t", "a(b|c)", "1"), "ab 1 ab\tx 1\t");
    EXPECT_THROW(RegularExpression("a", "("), std::invalid_argument);
}

TEST_F(ExUtilityTest, DrawsStayInsideTheListWhateverTheCount) {
    std::vector<int> list{1, 2, 3, 4, 5};
    for (int i = 0; i < 50; ++i) {
        // Mixes the first three among themselves, which is why a draw from three stays within 1 to
        // 3 in every round.
        Shuffle(list, 3);
        EXPECT_TRUE(IsBetween(RandomHit(list, 3), 1, 3));
        EXPECT_TRUE(IsBetween(RandomHit(list, 99), 1, 5));
    }
    EXPECT_EQ(RandomHit(list, 0), 0);
    Shuffle(list, 99);
    // 54 means that 5 and 4 still hold the last two places, which the shuffles of three never
    // touched.
    EXPECT_NE(list.back() * 10 + list.at(3), 54);
    EXPECT_THAT(list, testing::UnorderedElementsAre(1, 2, 3, 4, 5));
}

TEST_F(ExUtilityTest, ListsAndEnumerationsBecomeTexts) {
    EXPECT_EQ(CSVFormat(std::vector<std::string>{"", "b"}), ",b");
    EXPECT_EQ(ConcatWith(std::vector{7, 12}, " / ", "D3"), "007 / 012");
    EXPECT_EQ(EnumStringCache<SceneID>::EnumToString(1), "Title");
    EXPECT_EQ(EnumStringCache<SceneID>::EnumToString(99), "");
}

TEST_F(ExUtilityTest, DestroyedChildrenLeaveTheirParentAtOnce) {
    const Ref<GameObject> parent = Build("children: [{name: a}, {name: b}]");
    // Holding the object lets the test see that it leaves its parent at once but is destroyed only
    // in the next frame.
    const std::shared_ptr<GameObject> kept = Keep(parent->Child(0).Get());
    DestoryChildren(parent);
    EXPECT_EQ(parent->ChildCount(), 0);
    EXPECT_FALSE(IsNull(kept));
    Step();
    EXPECT_TRUE(IsNull(kept));
}

}  // namespace
}  // namespace Ovlo
