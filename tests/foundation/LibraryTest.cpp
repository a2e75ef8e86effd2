/*
 * Checks the foundation library: object searches, camera and physics arithmetic, number and path
 * texts, events, and containers whose element types are known only at run time. Scene tests place
 * a few objects so that each expected number can be worked out by hand. Table tests run many
 * inputs through one loop and compare the results as text. Several cases also pin down what
 * failure looks like, since some helpers give back an empty result where others throw.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "engine/core/Files.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "foundation/library/AppUtils.h"
#include "foundation/library/DataUtility.h"
#include "foundation/library/EventManager.h"
#include "foundation/library/LayerData.h"
#include "foundation/library/SmallTypes.h"
#include "foundation/library/THelper.h"
#include "foundation/library/TextExtensionMethod.h"
#include "support/EngineTest.h"

namespace Ovlo {
namespace {

using namespace Data::Utility;
using namespace TextExtensionMethod;
using namespace std::string_literals;
using testing::ElementsAre;
using LibraryTest = EngineTest;

// Can hold another of its own type, so a test can see whether a change reaches nested records and
// whether a clone shares them.
struct Letter : Cloneable {
    std::string body;
    std::shared_ptr<Letter> reply;

    OVLO_DESCRIBE(Letter, (), body, reply)
};

TEST_F(LibraryTest, SearchesFromAComponentListEveryMatchBelowIt) {
    const Ref<GameObject> root = Build(R"(
name: A
SpriteRenderer: {sortingLayer: Effect, order: 3}
children: [{name: A, children: [{name: A, SpriteRenderer: {}}]}])");
    const auto own = root->GetComponent<SpriteRenderer>();
    const Ref<GameObject> inner = root->Child(0)->Child(0);
    // Both descendants named A are listed, the outer one first, but not the root, although it has
    // that name too.
    EXPECT_EQ(THelper::FindChild(own, "A"), (THelper::Objects{root->Child(0), inner}));
    EXPECT_TRUE(THelper::GetAllChildren(root, "").empty());
    EXPECT_EQ(THelper::GetAllComponents<Renderer>(own).size(), 2u);

    const auto nested = ex::FindChild<SpriteRenderer>(root->Child(0), "A");
    ex::ChangeLayer(*nested, ex::GetLayerData(*own));
    EXPECT_EQ(nested->sortingLayer, SortLayer::Effect);
    AppUtils::DoParentEventSystemHandler<Renderer>(*inner, [](Renderer& each) { ++each.order; });
    // `ChangeLayer` has copied order 3 along with the layer. The handler then raises the ancestors
    // but not `inner` itself, which leaves 4 against 3.
    EXPECT_EQ(own->order - nested->order, 1);
}

TEST_F(LibraryTest, PointsAreKeptInsideTheView) {
    Restart({}, {512, 1024});
    const auto camera =
        Build("{at: [1, 0], Camera: {orthographicSize: 4}}")->GetComponent<Camera>();
    // The view is 8 units high and, at half that width, 4 wide. Around x = 1 it reaches from -1 to
    // 3.
    EXPECT_THAT(THelper::GetOrthographicCameraCorners(*camera),
                ElementsAre(Vec3(-1, -4, 0), Vec3(-1, 4, 0), Vec3(3, 4, 0), Vec3(3, -4, 0)));
    // At distance 2 an angle of 90 degrees gives a half height of 2 and a half width of 1, so the
    // upper right corner is at (1 + 1, 2).
    EXPECT_LT(Length(THelper::GetPerspectiveCameraCorners(2, *camera, 90)[1] - Vec3(2, 2, 2)),
              1e-4);
    EXPECT_TRUE(THelper::IsInScreen(*camera, {3, 4, 0}));
    Vec2 dir;
    // The margin of 1 pulls the corner (3, 4) in to (2, 3), and z is left alone. Both sides were
    // passed, but `dir` tells of the upper one.
    EXPECT_EQ(THelper::LimitPosInTheScreen(*camera, {9, 9, 9}, 1, dir), Vec3(2, 3, 9));
    EXPECT_EQ(dir, Vec2(0, 1));
}

TEST_F(LibraryTest, RaysAndSpheresFindBoxesAndSpheres) {
    const Ref<GameObject> root = Build(R"(
children:
  - {name: diamond, at: [5, 0], rotation: 45, scale: 2, BoxCollider: {}}
  - {name: ball, at: [2, 0], SphereCollider: {}}
  - {name: off, at: [1, 0], SphereCollider: {enabled: false}}
  - {name: behind, at: [3, 0], BoxCollider: {center: [0, 0, 2]}})");
    const Vec3 right{3, 0, 0};
    // Hits come nearest first. The disabled sphere and the box at z = 2 are not among them.
    EXPECT_EQ(THelper::RaycastAll({}, right, 9),
              (THelper::Objects{root->Child(1), root->Child(0)}));
    // The diamond begins at 5 - 1.414 = 3.586, just out of reach. The direction has length 3, so
    // this also shows that the distance is not multiplied by it.
    EXPECT_FALSE(THelper::RaycastFirst<BoxCollider>({}, right, 3.5f));
    // At height 0.4 the ball is met at 2 - 0.3. At height 1 the ray passes over it and meets the
    // diamond at 5 - 0.414; at 1.5 it clears both, and the result is zero.
    EXPECT_NEAR(THelper::GetRayHitPoint({0, 0.4f, 0}, right, 9).x, 1.7f, 1e-3);
    EXPECT_NEAR(THelper::GetRayHitPoint({0, 1, 0}, right, 9).x, 4.586f, 1e-3);
    EXPECT_EQ(THelper::GetRayHitPoint({0, 1.5f, 0}, right, 99), Vec3(0));
    // A ray that starts inside the ball does not report it.
    EXPECT_EQ(THelper::RaycastAll({2, 0, 0}, -right, 9).size(), 0u);

    // Measured from (3, 0, 0), the ball is 0.5 away, the diamond 0.586 and the box behind 1.5. A
    // radius of 0.55 therefore reaches the ball alone, and 1.6 reaches both boxes.
    EXPECT_EQ(THelper::SphereCast({3, 0, 0}, right, 0.55f), THelper::Objects{root->Child(1)});
    EXPECT_EQ(THelper::SphereCast<BoxCollider>({3, 0, 0}, right, 1.6f).size(), 2u);
    // The centres are 2 apart and the radii add up to 1.5, so the spheres touch after 0.5.
    EXPECT_NEAR(Physics::SphereCastAll({{}, right}, 1, 9).at(0).distance, 0.5f, 1e-3);
}

TEST_F(LibraryTest, ATriggerTellsOfEachEntryOnce) {
    const auto trigger = Build("BoxCollider: {isTrigger: true}")->GetComponent<Collider>();
    const Ref<GameObject> visitor = Build("{rotation: 45, BoxCollider: {}}");
    std::vector<float> entries;
    trigger->onTriggerEnter.AddListener(
        [&](Ref<Collider> other) { entries.push_back(other->Owner().WorldPosition().x); });
    // At 0.9 the upright rectangles around the two overlap, but the boxes do not.
    for (const float along : {0.9f, 0.8f, 0.f, -3.f, -0.5f}) {
        visitor->SetLocalPosition(Vec2(along));
        Step(2);
    }
    // At 0 the visitor is still inside, which is no new entry. It has to leave, at -3, before -0.5
    // counts.
    EXPECT_THAT(entries, ElementsAre(0.8f, -0.5f));
}

TEST_F(LibraryTest, NumbersAreReadAndWrittenForgivingly) {
    EXPECT_EQ(AppUtils::StringToInt(" 12 ", -1), 12);
    EXPECT_EQ(AppUtils::StringToInt("12a", -1), -1);
    // The comma is skipped: 1234.5 times 10.
    EXPECT_EQ(AppUtils::StringToFloat("+1,234.5e1", -1), 12345);
    // This is 1 hour, 2 minutes and 5.5 seconds: the hour is dropped and the fraction is shown in
    // hundredths. Rounding carries over, so 59.9996 becomes a full minute.
    EXPECT_EQ(THelper::ConvertTime(3725.5f), "2:05:50");
    EXPECT_EQ(THelper::ConvertTime(59.9996f), "1:00:00");
    EXPECT_THROW(THelper::Desrialize<int>(THelper::Serialize("1"s)), std::runtime_error);
}

TEST_F(LibraryTest, RandomElementsLeaveTheListUnlessAllAreTaken) {
    std::vector<int> all(10);
    std::iota(all.begin(), all.end(), 0);
    for (int num = 0; num < 10; ++num) {
        std::vector<int> list = all;
        const std::vector<int> picked = AppUtils::GetRandomElements(list, num);
        EXPECT_EQ(std::ssize(picked), num);
        // Putting the picked elements back must give the ten numbers again, so none was lost,
        // doubled or left in the list.
        list.insert(list.end(), picked.begin(), picked.end());
        EXPECT_THAT(list, testing::UnorderedElementsAreArray(all));
    }
    // Kept out of the loop because taking all of them does not remove them from the list; putting
    // them back would double it.
    EXPECT_EQ(AppUtils::GetRandomElements(all, 10).size(), all.size());
}

TEST_F(LibraryTest, ComponentsAreMadeByName) {
    EXPECT_TRUE(AppUtils::StringToComponent<Collider>("Ovlo.BoxCollider"));
    // A class that is no Collider gives an empty result, while an unknown name throws.
    EXPECT_FALSE(AppUtils::StringToInstance<Collider>("Ovlo.PusherDataManager"));
    EXPECT_THROW(AppUtils::StringToInstance<Collider>("Nothing"), std::invalid_argument);
}

TEST_F(LibraryTest, LineBreaksAreMendedInNestedRecords) {
    Letter letter;
    letter.reply = std::make_shared<Letter>();
    letter.body = letter.reply->body = "a\\nb<br>c";
    ReplaceSerializeLF(letter);
    EXPECT_EQ(letter.body, "a\nb<br>c");
    // The clone has its own `body` but shares `reply`, which is why mending the clone's reply
    // shows in the first letter.
    Letter shallow = letter.Clone<Letter>();
    ReplaceSerializeLFAndTagBR(shallow);
    EXPECT_EQ(letter.reply->body, "a\nb\nc");
}

TEST_F(LibraryTest, PathsAndNames) {
    // The less obvious rows: a path that ends in a slash has no file name and stays whole, a dot
    // in a folder's name is no extension, and `TrimString` takes the marks off the ends only.
    const std::pair<std::string, const char*> cases[] = {
        {RemoveFilePath("a/b.txt"), "b.txt"},
        {RemoveFilePath("a/"), "a/"},
        {RemoveFileName("a/b.txt"), "a"},
        {RemoveFileName("./a"), "./a"},
        {RemoveFileName("b.txt"), "b.txt"},
        {RemoveExtension("a.b.c"), "a.b"},
        {GetPathWithoutExtension("x.txt/y.txt"), "x.txt/y"},
        {GetPathWithoutExtension("x.txt/y"), "x.txt/y"},
        {ToPascalCase("user__name"), "UserName"},
        {ToCamelCase(" HELLO big\tWorld"), "helloBigWorld"},
        {StartCapital("hELLO"), "Hello"},
        {TrimString("[abc]", "[", "]"), "abc"},
        {TrimString("abc]x", "[", "]"), "abc]x"}};
    for (const auto& [result, expected] : cases) {
        EXPECT_EQ(result, expected);
    }
}

TEST_F(LibraryTest, EventsReachTheListenersOfTheirTypeInOrder) {
    const auto events = EventManager::Instance();
    std::string heard;
    const EventManager::EventDelegate<int> a = [&](int) { heard += 'a'; };
    events->AddListener(a);
    events->AddListener<int>([&](int) {
        heard += 'b';
        events->RemoveListener(a);
    });
    events->AddListener(a);
    events->Sent("other"s);
    for (int i = 0; i < 3; ++i) {
        events->Sent(i);
    }
    // The listeners start as a, b, a. A send goes through the list as it stood at its start, while
    // b takes the last a away for the next one: "aba", then "ab", then "b". The text sent before
    // reaches none of them.
    EXPECT_EQ(heard, "abaabb");
    EXPECT_THROW(events->Sent(std::shared_ptr<int>()), std::invalid_argument);
}

TEST_F(LibraryTest, AProducerThatFailsIsNotAskedAgain) {
    CacheValue<int> value([]() -> int { throw std::runtime_error("once"); }, true);
    EXPECT_ANY_THROW(value.ValueGetOrCache());
    // The second call does not run the producer again; it gives the default value.
    EXPECT_EQ(value.ValueGetOrCache(), 0);
}

TEST_F(LibraryTest, ContainersOfAnythingAreNamedByWhatTheyHold) {
    // The empty element is passed over and the char does not change the type, but a text among
    // numbers makes it object.
    EXPECT_EQ(ResolveListType(List{{1, 2, std::any(), 'c'}}), TYPE_INT);
    EXPECT_EQ(ResolveListType(List{{1, "a"s}}), TYPE_OBJECT);
    EXPECT_EQ(ResolveTypeName(std::uint16_t(1)), "ushort");

    const Dictionary map{{{"list"s, List()}, {"none"s, std::any()}}};
    EXPECT_THAT(ResolveGenericArguments(map), ElementsAre(TYPE_STRING, TYPE_ILIST));
    EXPECT_TRUE(GetChildAsList(map, "list"));
    EXPECT_FALSE(GetChildAsDict(map, "list"));
    // An empty entry gives no value, whereas one of another type throws.
    EXPECT_FALSE(CastChildWith<int>(map, "none"));
    EXPECT_THROW(CastChildWith<int>(map, "list"), std::bad_cast);

    EXPECT_EQ(ResolveListType(CreateGenericInstance({TYPE_ILIST}, {TYPE_BOOL})), TYPE_BOOL);
    // The first kind already has its argument and cannot take another; the dictionary below is
    // given too few.
    EXPECT_THROW(CreateGenericInstance({TYPE_ILIST, {TYPE_INT}}, {TYPE_INT}),
                 std::invalid_argument);
    EXPECT_THROW(CreateGenericInstance({TYPE_IDICTIONARY}, {TYPE_INT}), std::out_of_range);
}

TEST_F(LibraryTest, LeavesAreConvertedOnlyWhenTheyFit) {
    const std::tuple<std::any, Kind, const char*> cases[] = {
        {" +42 "s, TYPE_INT, "42"}, {"4x2"s, TYPE_INT, ""},
        {255, TYPE_BYTE, "255"},    {256, TYPE_BYTE, ""},
        {-1, TYPE_ULONG, ""},       {1.5, TYPE_INT, ""},
        {1.5, TYPE_FLOAT, "1.5"},   {"TRUE"s, TYPE_BOOL, "True"},
        {42, TYPE_OBJECT, ""},      {"2020/1/2"s, TYPE_DATETIME, "2020-01-02 00:00:00"}};
    for (const auto& [value, kind, expected] : cases) {
        // Starts with a value, so that a failed conversion has to clear it. The loop then expects
        // neither a type nor a text from it.
        std::any result = 0;
        const bool fits = TryParse(value, kind, result);
        EXPECT_EQ(ResolveType(result), fits ? std::optional(kind) : std::nullopt);
        std::any text;
        EXPECT_EQ(TryParse(result, TYPE_STRING, text) ? std::any_cast<std::string>(text) : "",
                  expected);
    }
}

TEST_F(LibraryTest, ACopiedFolderReplacesFilesOnlyOnRequest) {
    Files::Write(home + "/from/sub/both", "new");
    Files::Write(home + "/from/sub/fresh", "new");
    Files::Write(home + "/to/sub/both", "old");
    CopyDirectory(home + "/from", home + "/to", false);
    EXPECT_EQ(Files::Read(home + "/to/sub/both"), "old");
    EXPECT_EQ(Files::Read(home + "/to/sub/fresh"), "new");
    CopyDirectory(home + "/from", home + "/to", true);
    // Neither `far` nor `away` exists yet, so the copy has to make both. Reading "new" there also
    // proves that the copy before it replaced the old file.
    CopyDirectory(home + "/to", home + "/far/away", false);
    EXPECT_EQ(Files::Read(home + "/far/away/sub/both"), "new");
}

}  // namespace
}  // namespace Ovlo
