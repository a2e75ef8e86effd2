/*
 * Presses the back key in two states that must drop it, then in a free one, and looks each time
 * for the question whether to quit. The states are set up one at a time, so that each refusal has
 * a single cause.
 */
#include "app/AppControl.h"
#include "server/ApiTest.h"
#include "server/endpoints/FieldEndpoints.h"
#include "ui/dialogs/FlexibleTextWindow.h"
#include "ui/dialogs/TextWindow.h"

namespace Ovlo {
namespace {

/// The back key over an ordinary window, which would ask whether to quit.
class BackKey : public ApiTest {
protected:
    BackKey() {
        AppControl::Instance();
        windows->Open<TextWindow>();
        Step();
    }

    /// Presses the key, and takes back the question if it came.
    bool AsksToQuit() {
        Send({.type = InputEvent::Type::KeyDown, .key = Key::Escape});
        Send({.type = InputEvent::Type::KeyUp, .key = Key::Escape});
        const bool isAsked = bool(windows->GetWindow<TextQuitWindow>());
        // The answer is read before this, and the question is cleared away so that it cannot be
        // mistaken for the result of the next press.
        windows->CloseAll<TextQuitWindow>();
        RunFor(1);
        return isAsked;
    }
};

TEST_F(BackKey, IsDroppedWhileARequestFliesAndWhileTheLoadingIconShows) {
    // A server that does nothing leaves the request unanswered, so it flies until AnswerWith
    // below.
    http->serve = [](HttpTransfer&) {};
    ApiManagerCache::Instance()->Request(std::make_shared<ApiFieldReload>());
    Step();
    ASSERT_FALSE(windows->LoadingActiveSelf()) << "this manager shows no icon of its own";
    EXPECT_FALSE(AsksToQuit()) << "while a request flies";

    AnswerWith(Envelope("{}"));
    Step(2);
    // With the request over, the icon is all that can hold back the next press.
    ASSERT_FALSE(ApiManagerCache::Instance()->IsConnection());
    windows->ShowLoadingIcon(true);
    EXPECT_FALSE(AsksToQuit()) << "under the loading icon";

    windows->ShowLoadingIcon(false);
    RunFor(1);
    EXPECT_FALSE(windows->GetWindow<TextQuitWindow>()) << "a dropped press is not kept for later";
    // Shows that the key does work here, so the refusals above were not due to a press that never
    // arrives.
    EXPECT_TRUE(AsksToQuit());
}

}  // namespace
}  // namespace Ovlo
