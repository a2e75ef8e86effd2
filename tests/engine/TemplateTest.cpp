/*
 * Builds small objects from YAML templates and checks what comes out: references and events wired
 * by name, rectangles placed, and mistakes told as faults. Wired is the probe for the first two
 * kinds of check, and can be named in YAML because it is registered before the tests run. Each
 * faulty template is built and its faults taken before the next.
 */
#include <gmock/gmock.h>

#include "engine/scene/ComponentType.h"
#include "support/EngineTest.h"

namespace Ovlo {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

struct Wired : Component {
    void Choose(int number) { chosen.push_back(number); }

    Ref<GameObject> target;
    Event<int> onNumber;
    std::vector<int> chosen;

    OVLO_DESCRIBE(Wired, (Component), target, onNumber, Choose)
};

const RegisterComponents<Wired> registered;

using Templates = EngineTest;

TEST_F(Templates, FillReferencesByNameAndBindMethodsAlsoInAClone) {
    const Ref<GameObject> original = Build(R"yaml(
        Wired: {onNumber: [Choose, Choose(7)]}
        children:
          - {name: far, children: [{name: target}]}
          - {name: target})yaml");
    // The clone is made before the loop body runs, so neither object has chosen anything yet when
    // its own event is invoked.
    for (const Ref<GameObject>& object : {original, original->Clone({})}) {
        const Ref<Wired> wired = object->GetComponent<Wired>();
        // A deeper object named target comes earlier in the template, yet the direct child wins;
        // the clone must point to its own child, not the original's.
        EXPECT_EQ(wired->target, object->Child(1));
        wired->onNumber.Invoke(3);
        // The bare method receives the 3 that is invoked, while the one written with an argument
        // keeps its 7.
        EXPECT_THAT(wired->chosen, ElementsAre(3, 7));
    }
}

TEST_F(Templates, NameTheFileAndTheMistake) {
    const std::pair<std::string, std::string> mistakes[] = {
        {"components: [Nonsense]", "unknown component Nonsense"},
        {"colour: red", "unknown field colour"},
        {"Label: {txet: a}", "unknown field txet"},
        {"Label: {size: big}", "is not a number"},
        {"Image: {sprite: art/nothing}", "is not a picture"},
        {"Button: {onClick: Nonsense}", "method Nonsense"},
        {"components: [Wired]", "nothing fills the reference target"},
        {"Wired: {target: nobody}", "no fitting object nobody"},
        {"Animator: {states: {A: {tracks: {tail.x: {0: 1}}}}}", "cannot animate tail.x"},
        {"Animator: {states: {A: {next: B}}}", "is not a state"},
    };
    for (const auto& [yaml, message] : mistakes) {
        Build(yaml);
        // One matcher means exactly one fault for each template.
        EXPECT_THAT(TakeFaults(), ElementsAre(AllOf(HasSubstr("test.yaml"), HasSubstr(message))));
    }
}

TEST_F(Templates, PlaceRectanglesByAnchorsAndMargins) {
    const Ref<GameObject> parent = Build(R"(
        size: [400, 200]
        children:
          - {anchor: top-right, at: [-10, -20], size: [50, 30]}
          - {anchor: fill-bottom, margin: [10, 0, 30, 0], at: [0, 5], size: [0, 40]})");
    const auto bounds = [&](int i) {
        return parent->Child(i)->LocalToWorld().Bounds(parent->Child(i)->LocalRect());
    };
    // The parent spans -200 to 200 by -100 to 100, so its top right corner moved by -10, -20 gives
    // the child's corner 190, 80.
    EXPECT_EQ(bounds(0), (Rect{{140, 50}, {190, 80}}));
    EXPECT_EQ(bounds(1), (Rect{{-190, -95}, {170, -55}}));
}

}  // namespace
}  // namespace Ovlo
