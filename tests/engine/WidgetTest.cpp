/*
 * Drives the engine's widgets with pointer, wheel, key and text events and checks what they hit,
 * draw and report. Show builds the widget under a new Canvas and steps a frame; the test then
 * touches the screen in pixels and reads callbacks or component state. The first test also sets
 * world colliders against the canvas, since one raycast has to order both.
 */
#include "engine/graphics/Rasterizer.h"
#include "engine/graphics/Stage.h"
#include "engine/input/EventSystem.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "support/EngineTest.h"

namespace Ovlo {
namespace {

using Type = InputEvent::Type;

// Half of 750 by 1334: widgets built without an anchor are expected under this point.
constexpr Vec2 MIDDLE{375, 667};

class Widgets : public EngineTest {
protected:
    template <class T>
    Ref<T> Show(const std::string& yaml) {
        const Ref<GameObject> object = Build(yaml, Build("components: [Canvas]"));
        // A frame passes before the lookup, so the widget has been through a step when the test
        // first touches it.
        Step();
        return object->GetComponentInChildren<T>();
    }

    // An empty string stands for no hit, so an object without a name would look the same.
    static std::string HitAt(Vec2 point) {
        const Ref<GameObject> hit = EventSystem::Raycast(point);
        return hit ? hit->name : "";
    }
};

TEST_F(Widgets, WhatIsDrawnInFrontIsWhatThePointerHits) {
    // The group's order 1 is what competes outside it: grouped loses to high at 5 despite its own
    // 99, yet beats low. The offsets below fit 100 pixels to a unit: 50 is within high's half
    // width of 1, 150 only within the radius of 2, 250 only within low's half of 3.
    Build(R"(
        children:
          - {name: high, BoxCollider2D: {size: 2, order: 5}}
          - {name: low, BoxCollider2D: {size: 6}}
          - SortingGroup: {order: 1}
            children: [{name: grouped, CircleCollider2D: {radius: 2, order: 99}}])");
    // The mask cuts the 900 wide image to 40, so a point 50 pixels off the middle falls through to
    // the colliders. The ghost is drawn over it all but lets the pointer pass.
    Show<Image>(R"(
        children:
          - {size: 40, components: [RectMask], children: [{name: masked, size: 900, Image: {color: red}}]}
          - {name: ghost, size: 900, CanvasGroup: {blocksRaycasts: false, alpha: 0.5}, Image: {color: blue}})");
    EXPECT_EQ(HitAt(MIDDLE), "masked");
    EXPECT_EQ(HitAt(MIDDLE + Vec2(50, 0)), "high");
    EXPECT_EQ(HitAt(MIDDLE + Vec2(150, 0)), "grouped");
    EXPECT_EQ(HitAt(MIDDLE + Vec2(250, 0)), "low");
    EXPECT_EQ(HitAt({5, 5}), "");

    const Bitmap picture = Rasterize(Stage::Get().Draw());
    // Blue at half alpha over red: 255 * 0.5 rounds to 128 and leaves 127 of the red. The second
    // point is outside the mask, so there the blue lies on black.
    EXPECT_EQ(picture.At(375, 667), (Bitmap::Pixel{127, 0, 128, 255}));
    EXPECT_EQ(picture.At(425, 717), (Bitmap::Pixel{0, 0, 128, 255}));
}

TEST_F(Widgets, ADragOverAButtonScrollsInsteadOfClicking) {
    const Ref<ScrollRect> scroll = Show<ScrollRect>(R"(
        size: 400
        ScrollRect: {}
        children:
          - {name: content, anchor: fill-top, size: [0, 1400], components: [Graphic, Button]})");
    int clicks = 0;
    scroll->content->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    Drag(MIDDLE, MIDDLE + Vec2(0, 100));
    EXPECT_EQ(clicks, 0);
    // Content of 1400 in a view of 400 can scroll by 1000, so a drag of 100 takes the position
    // from 1 to about 0.9.
    EXPECT_LT(scroll->NormalizedPosition().y, 0.95f);
    RunFor(3);
    EXPECT_LT(scroll->NormalizedPosition().y, 0.8f) << "it coasts";
    Send({Type::Wheel, {0, -100}});
    EXPECT_EQ(scroll->content->anchoredPosition.y, 1000) << "it stops at its end";

    // However quick, a press and a release are a click.
    Input::Get().Push({Type::PointerDown, MIDDLE});
    // Both events are pushed before the next step, so the button sees them together.
    Input::Get().Push({Type::PointerUp, MIDDLE});
    Step(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ASliderFollowsTheFingerWithinItsRange) {
    const Ref<Slider> slider = Show<Slider>("use: ui/parts/Slider");
    // Starts outside the slider's range, so a callback that never came would fail the test.
    float heard = -1;
    slider->onValueChanged.AddListener([&](float value) { heard = value; });
    Tap(MIDDLE);
    EXPECT_FLOAT_EQ(heard, 0.5f);
    Drag(MIDDLE, {2000, 0});
    EXPECT_EQ(heard, 1);
}

TEST_F(Widgets, ADropdownOpensOnItsChoiceAndTakesAnother) {
    const Ref<Dropdown> dropdown = Show<Dropdown>(
        "{use: ui/parts/Dropdown, Dropdown: {options: [a, b, c, d, e, f, g, h, i, j], value: 9}}");
    Tap(MIDDLE);
    // One Toggle comes before those of the options, so index 9 is option 8, the "i".
    Tap(dropdown->Owner().GetComponentsInChildren<Toggle>().at(9)->Owner());
    EXPECT_EQ(dropdown->GetValue(), 8);
    EXPECT_EQ(dropdown->Owner().GetComponentInChildren<Label>()->text, "i");
    Tap(MIDDLE);
    Tap({5, 5});
    // After the tap outside, nothing of the open list may stay there to catch the pointer.
    EXPECT_EQ(HitAt({5, 5}), "");
}

TEST_F(Widgets, AnInputShowsCompositionAndCountsInUtf16) {
    const Ref<InputField> field =
        Show<InputField>("{use: ui/parts/InputField, InputFieldExtension: {characterLimit: 4}}");
    std::string ended;
    field->onEndEdit.AddListener([&](std::string text) { ended = text; });
    Tap(MIDDLE);
    Send({.type = Type::Composition, .text = "はな"});
    EXPECT_EQ(field->textComponent->text, "はな");
    EXPECT_EQ(field->Text(), "");
    // The limit counts UTF-16 units: 花 takes 1 and 😀 takes 2, which makes 3; a second 😀 would make
    // 5, so it is dropped whole. The line break is dropped too.
    Send({.type = Type::Text, .text = "花\n😀😀"});
    EXPECT_EQ(field->Text(), "花😀");
    // Left steps over the whole 😀, so Backspace removes the 花 before it.
    Send({.type = Type::KeyDown, .key = Key::Left});
    Send({.type = Type::KeyDown, .key = Key::Backspace});
    Send({.type = Type::KeyDown, .key = Key::Escape});
    EXPECT_EQ(ended, "😀");
    EXPECT_FALSE(Input::KeyPressed(Key::Escape)) << "the key that ends an edit is no back key";

    field->contentType = InputField::ContentType::Alphanumeric;
    field->SetText("aあ1-Z");
    EXPECT_EQ(field->Text(), "a1Z");
}

}  // namespace
}  // namespace Ovlo
