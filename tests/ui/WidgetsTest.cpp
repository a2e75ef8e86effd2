/*
 * Drives the tab strip, swipe area, input field and volume sliders mostly as a finger would, and
 * checks what reaches their listeners. Show builds a control from YAML on the middle canvas and
 * steps the game once before a test touches it. Presses, taps and drags then go through the game's
 * input, while listeners append to local variables that the test compares at the end. The slider
 * test opens a real window instead and reads the stored preferences.
 */
#include "engine/device/Preferences.h"
#include "support/WindowTest.h"
#include "ui/settings/SoundWindow.h"
#include "ui/widgets/ButtonExtension.h"
#include "ui/widgets/InputFieldExtension.h"
#include "ui/widgets/NoGraphic.h"

namespace Ovlo {
namespace {

class Controls : public WindowTest {
protected:
    Ref<GameObject> Show(const std::string& yaml) {
        const Ref<GameObject> object = Build(yaml, windows->CanvasDic(UICanvas::Middle));
        Step();
        return object;
    }
};

TEST_F(Controls, TheChosenTabComesToTheFrontCoveredAndCannotBePressed) {
    const Ref<GameObject> strip = Show(R"(
        TabExtension: {buttons: [a, b, c]}
        children:
          - {name: a, use: ui/parts/Tab, at: [-230, 0]}
          - {name: b, use: ui/parts/Tab}
          - {name: c, use: ui/parts/Tab, at: [230, 0]}
          - {name: middleObject})");
    const Ref<TabExtension> tabs = strip->GetComponent<TabExtension>();
    std::string pressed;
    for (const Ref<ButtonExtension>& tab : tabs->buttons) {
        tab->OnClick.AddListener([&, tab] { pressed += tab->Owner().name; });
    }
    tabs->OnTabChanged(1);
    Press("b");
    // The cover on b swallows the press before, so only this one is recorded.
    Press("c");
    EXPECT_EQ(pressed, "c");

    std::string order;
    for (const Ref<GameObject>& child : strip->Children()) {
        const Ref<GameObject> cover = child->FindChild("m_CoverOnDisabled");
        order += child->name + (cover && cover->ActiveSelf() ? "* " : " ");
    }
    // The strip began as a, b, c, middleObject. The chosen tab moves to the end, past
    // middleObject, and is the only one with an active cover, marked "*"; the others stay before
    // middleObject, c ahead of a.
    EXPECT_EQ(order, "c a middleObject b* ");
}

TEST_F(Controls, ASwipeAreaPassesTapsOnAndTurnsDragsIntoArrows) {
    using Arrow = NoGraphicDragSender::Arrow;
    const Ref<GameObject> list = Show(R"(
        size: 700
        components: [Graphic]
        children:
          - {name: cell, use: ui/parts/Button}
          - {anchor: fill, components: [NoGraphicDragSender]})");
    int clicks = 0;
    std::vector<Arrow> arrows;
    list->GetComponentInChildren<ButtonExtension>()->OnClick.AddListener([&] { ++clicks; });
    list->GetComponentInChildren<NoGraphicDragSender>()->OnDragListener = [&](Arrow arrow) {
        arrows.push_back(arrow);
    };
    const Vec2 cell{375, 667};
    // The drag sender fills the list and comes after the button, so it takes the tap first and has
    // to hand it on.
    Tap(cell);
    for (const Vec2 travel : {Vec2(30, 0), Vec2(-200, 0), Vec2(200, 200), Vec2(0, 200)}) {
        Drag(cell, cell + travel);
    }
    EXPECT_EQ(clicks, 1);
    // Four drags give three arrows, so one of them must send nothing, and none may count as a
    // click.
    EXPECT_EQ(arrows, (std::vector{Arrow::Right, Arrow::Left, Arrow::Down}));
}

TEST_F(Controls, AnInputIsJudgedByItsRuleWhenEditingEnds) {
    const auto field = Show("use: ui/parts/InputField")->GetComponent<InputFieldExtension>();
    InputFieldLimitation rule;
    rule.successPattern = "[0-9]";
    rule.betweenCharacterNum = {3, 8};
    rule.Limitation(*field);
    // In UTF-16 units the texts are 3, 3, 2 and 3 long: the third is too short, and the fourth is
    // long enough but has no digit.
    for (const auto& [text, passes] :
         {std::pair{"あい1", true}, {"😀1", true}, {"あ1", false}, {"あいう", false}}) {
        field->Activate();
        field->SetText(text);
        field->Deactivate();
        // A text that fails its rule is kept as typed; only the verdict differs.
        EXPECT_EQ(field->InputValue(), text);
        EXPECT_EQ(field->IsSuccess(), passes) << text;
    }
}

TEST_F(Controls, TheVolumeSlidersStoreAtOnceAndRemember) {
    windows->Open<SoundWindow>();
    Step();
    Press("m_SliderBGM");
    // Read while the window is still open, so the value cannot have waited for the close.
    EXPECT_FLOAT_EQ(Preferences::GetFloat("BGM"), 0.5f);
    EXPECT_EQ(Preferences::GetFloat("SE"), 1);
    Press("closeButton");
    EXPECT_FLOAT_EQ(
        windows->Open<SoundWindow>()->Owner().GetComponentInChildren<Slider>()->GetValue(), 0.5f);
}

}  // namespace
}  // namespace Ovlo
