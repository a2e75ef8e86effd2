/*
 * Checks which notification is left pending when the app is paused while dishes are on the table.
 * PauseWith stores a field with the given end times and sends the pause; the tests then compare
 * the pending list, and in one case let the time run out and look at what was shown.
 */
#include <gmock/gmock.h>

#include "app/AppControl.h"
#include "foundation/DataStore.h"
#include "foundation/DateUtils.h"
#include "model/field/FieldData.h"
#include "support/EngineTest.h"

namespace Ovlo {
namespace {

class LocalPush : public EngineTest {
protected:
    /// What is pending after a pause with dishes that end in so many seconds; 0 is an empty table.
    std::vector<Notification> PauseWith(std::initializer_list<int> seconds) {
        AppControl::Instance();
        // Ends the pause of an earlier call, as one test calls this several times.
        Send({InputEvent::Type::Resume});
        const auto field = std::make_shared<FieldData>();
        for (const int left : seconds) {
            const auto dish = field->CookingData.emplace_back(std::make_shared<FieldCookingInfo>());
            // Set through a second pointer to the same dish, so the one in the field's list gets
            // the date too.
            dish->end_date = left ? DateUtils::GetCurrentTime().AddSeconds(left).ToString() : "";
        }
        // Must come before the pause, so that the new dishes are in place when the app reacts to
        // it.
        Store(field);
        Send({InputEvent::Type::Pause});
        return DeviceServices::Get().PendingNotifications();
    }
};

TEST_F(LocalPush, OneQuietNotificationWaitsForTheLatestDish) {
    // The part of a second that has passed is cut off the delay.
    const Notification expected{.id = 1,
                                .delayMilliseconds = 90'000,
                                .timeoutMilliseconds = 0,
                                .rgb = 0xFF4444,
                                .ticker = "りょうりがなくなったよ！",
                                .title = Application::Info().productName,
                                .message = "りょうりがなくなったよ！",
                                .largeIcon = "notify_icon_large",
                                .smallIcon = "notify_icon_small",
                                .applicationId = Application::Info().identifier};
    // The dish with 91 seconds is the latest although it is not the last in the list. Less the
    // second already begun, that leaves 90 whole seconds, or 90,000 milliseconds.
    EXPECT_THAT(PauseWith({30, 91, 0, 60}), testing::ElementsAre(expected));

    Clock::Get().Sleep(200);
    Step(2);
    Clock::Get().Sleep(200);
    Step(2);
    // Exactly one entry is expected after both waits, so showing it a second time would fail.
    EXPECT_THAT(HeadlessDeviceServices::Get().shownNotifications, testing::ElementsAre(expected));
}

TEST_F(LocalPush, NothingWaitsForDishesThatAreGoneOrAllButGone) {
    EXPECT_THAT(PauseWith({0, 0}), testing::IsEmpty());
    EXPECT_THAT(PauseWith({-60}), testing::IsEmpty());
    // One second less the part that has passed leaves no whole second, so there is nothing to wait
    // for.
    EXPECT_THAT(PauseWith({1}), testing::IsEmpty());
}

}  // namespace
}  // namespace Ovlo
