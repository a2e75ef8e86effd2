/*
 * Opens the windows found in the game's own bundles one after the other, so a newly shipped window
 * is tested without being listed here. WindowNames finds them by template name and component type.
 * The first test checks that each opens with its view, closes and leaves no fault; the second
 * measures how far the texts stay from the edge of the card around them.
 */
#include "engine/bundles/Resources.h"
#include "engine/graphics/Stage.h"
#include "engine/scene/ComponentType.h"
#include "engine/widgets/Label.h"
#include "support/WindowTest.h"

namespace Ovlo {

using EveryWindow = WindowTest;

namespace {

/// The class names of every window that the game ships.
std::vector<std::string> WindowNames() {
    std::vector<std::string> names;
    for (const std::string& path : Resources::Archive()->AssetNames()) {
        // Paths outside ui/ are not loaded as templates; they get an empty name instead.
        const std::string name =
            path.starts_with("ui/") ? Resources::Load<Template>(path).Name() : "";
        const ComponentType* type = ComponentType::Find(name);
        // A registered type is not necessarily a window, so one is created on trial and its base
        // class examined. The trial object is dropped right away.
        if (type && std::dynamic_pointer_cast<WindowBase>(type->create())) {
            names.push_back(name);
        }
    }
    return names;
}

/// The nearest white card that holds the object, or nothing.
Ref<GameObject> CardAround(const GameObject& object) {
    // Starts at the parent, so an object that is itself a card is not taken for its own
    // surroundings.
    for (Ref<GameObject> each = object.Parent(); each; each = each->Parent()) {
        const Ref<Image> image = each->GetComponent<Image>();
        if (image && image->sprite && image->sprite->name == "art/kit/card") {
            return each;
        }
    }
    return {};
}

/// Where the text of that label lies on the screen.
Rect TextOnScreen(Label& label) {
    const Vec2 origin = label.BlockOrigin();
    const Vec2 size = label.Layout().size;
    // The origin is the top left corner of the text and y grows upwards, so the height is
    // subtracted to get the lower edge.
    return LocalToScreen(label.Owner())
        .Bounds({{origin.x, origin.y - size.y}, {origin.x + size.x, origin.y}});
}

}  // namespace

TEST_F(EveryWindow, OpensAndCloses) {
    int count = 0;
    for (const std::string& name : WindowNames()) {
        ++count;
        SCOPED_TRACE(name);
        const Ref<WindowBase> window = windows->Open(name);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->WindowName(), name);
        EXPECT_EQ(window->GetComponent<WindowViewBase>()->Type()->name, window->ScriptView());
        Step(2);
        // The reference turns empty once the window is destroyed, so one that has closed itself
        // during the two steps is left alone.
        if (window) {
            window->CloseWindow();
        }
        RunFor(1);
        EXPECT_FALSE(window);
        // Faults are taken once per window, so that one is reported under the name of the window
        // that caused it.
        EXPECT_EQ(TakeFaults(), std::vector<std::string>());
    }
    // Without this the test would pass if no window were found.
    EXPECT_GT(count, 0);
}

// A text that comes closer than this to the edge of its card seems to touch the card's border.
TEST_F(EveryWindow, NoTextComesNearTheEdgeOfItsCard) {
    constexpr float CLEARANCE = 20;
    for (const std::string& name : WindowNames()) {
        SCOPED_TRACE(name);
        const Ref<WindowBase> window = windows->Open(name);
        ASSERT_TRUE(window);
        Step(2);
        for (const Ref<Label>& label : World::Get().FindAll<Label>()) {
            const Ref<GameObject> card = CardAround(label->Owner());
            // Labels outside this window are skipped too, since FindAll searches the whole world.
            if (!card || label->ShownText().empty() || !label->Owner().IsWithin(window->Owner())) {
                continue;
            }
            const Rect text = TextOnScreen(*label);
            const Rect edge = LocalToScreen(*card).Bounds(card->LocalRect());
            // The smallest of the four gaps counts, and it is negative if the text sticks out. A
            // text from 15 to 370 on a card from 0 to 400 has gaps of 15 and 30 at its sides, so
            // it fails with 15.
            const float nearest = std::min({text.min.x - edge.min.x, text.min.y - edge.min.y,
                                            edge.max.x - text.max.x, edge.max.y - text.max.y});
            EXPECT_GE(nearest, CLEARANCE) << label->Owner().Path() << ": " << label->ShownText();
        }
        if (window) {
            window->CloseWindow();
        }
        RunFor(1);
    }
}

}  // namespace Ovlo
