/*
 * Checks, by scripted taps through the running game, that the two volume sliders stand after a
 * restart where they were left. The fixture's helper enters the field with a given opening and
 * walks to the sound window, so the test can repeat it with "restart" and compare the new sliders
 * with the values it kept.
 */
#include "engine/scene/World.h"
#include "engine/widgets/Slider.h"
#include "support/PlayTest.h"
#include "ui/settings/SoundWindow.h"

namespace Ovlo {
namespace {

class Options : public PlayTest {
protected:
    /// The music's slider, and then the effects'.
    std::vector<Ref<Slider>> OpenVolumes(const std::string& opening) {
        EnterField(opening);
        Play(
            "tap HeaderWindow/buttonOption\ntap MenuWindow/buttonOption\ntap buttonSound\n"
            "wait m_SliderBGM");
        return World::Get().FindFirst<SoundWindow>()->Owner().GetComponentsInChildren<Slider>();
    }
};

TEST_F(Options, EachVolumeIsWhereItWasLeftAfterARestart) {
    std::vector<Ref<Slider>> sliders = OpenVolumes("player settled");
    const float effects = sliders.at(1)->GetValue();
    Play("tap m_SliderBGM");
    const float music = sliders.at(0)->GetValue();
    EXPECT_NEAR(music, 0.5f, 0.02f);
    ASSERT_NE(music, effects);

    sliders = OpenVolumes("restart");
    EXPECT_EQ(sliders.at(0)->GetValue(), music);
    EXPECT_EQ(sliders.at(1)->GetValue(), effects);
    // Zero has to come back as a volume like any other.
    sliders.at(1)->SetValue(0);

    sliders = OpenVolumes("restart");
    EXPECT_EQ(sliders.at(0)->GetValue(), music);
    EXPECT_EQ(sliders.at(1)->GetValue(), 0);
}

}  // namespace
}  // namespace Ovlo
