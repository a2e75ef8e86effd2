/*
 * Plays a packaged film in place of a rewarded video, or, in the headless variant, ends the next
 * one at once in a chosen way. Load must succeed before the film can be shown. Outcomes are queued
 * as functions on a listener, and Poll later runs them in order.
 */
#include "engine/video/PlaceholderVideo.h"

#include <utility>

#include "engine/bundles/Resources.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentType.h"

namespace Ovlo {

namespace {

/// The film's root. Its clip and its close button say when it has been watched, and when it is
/// over.
class PlaceholderFilm : public Component {
public:
    Callback<void()> onCompleted;
    Callback<void()> onClosed;

    void Complete() { std::exchange(onCompleted, nullptr)(); }
    void Close() {
        onCompleted = nullptr;
        std::exchange(onClosed, nullptr)();
        Owner().Destroy();
    }

protected:
    void OnUpdate() override {
        if (Input::KeyPressed(Key::Escape)) {
            Close();
        }
    }

    OVLO_DESCRIBE(PlaceholderFilm, (Component), Complete, Close)
};

const RegisterComponents<PlaceholderFilm> registered;

}  // namespace

void PlaceholderVideo::Load() {
    if (placement.empty()) {
        return FailToLoad(Error::Unspecified);
    }
    isReady = true;
    Report(&Listener::OnAdReceived);
}

void PlaceholderVideo::Show() {
    // Readiness is used up even when a film is still showing and this call fails, so another Show
    // needs another Load.
    if (!std::exchange(isReady, false) || film) {
        return FailToShow();
    }
    film = Resources::Load<Template>(PlaceholderFilm::TYPE_NAME).Instantiate();
    if (!film) {
        return FailToShow();
    }
    const Ref<PlaceholderFilm> player = film->GetComponent<PlaceholderFilm>();
    player->onCompleted = [this] { Report(&Listener::OnAdCompleted); };
    player->onClosed = [this] { Report(&Listener::OnAdClosed); };
}

void PlaceholderVideo::Poll() {
    // The queue is emptied before the loop, so a listener that calls Load or Show from a report
    // adds to a fresh queue, read at the next Poll, and not to the one being walked. With no
    // listener, the reports are dropped.
    for (const auto& report : std::exchange(reports, {})) {
        if (listener) {
            Log::Guard([&] { report(*listener); });
        }
    }
}

void PlaceholderVideo::FailToLoad(Error error) {
    Report([error](Listener& each) { each.OnAdFailedToLoad(error); });
}

void PlaceholderVideo::FailToShow() {
    Report([](Listener& each) { each.OnAdFailedToShow(Error::Unspecified); });
}

void HeadlessVideo::EndNextWith(Ending ending, Error error) {
    next = ending;
    nextError = error;
    isReady = false;
}

void HeadlessVideo::Load() {
    // Any other ending stays pending for Show, and the load goes on as usual.
    if (next != Ending::LoadFailure) {
        return PlaceholderVideo::Load();
    }
    next.reset();
    FailToLoad(nextError);
}

void HeadlessVideo::Show() {
    const std::optional<Ending> ending = std::exchange(next, std::nullopt);
    if (!ending) {
        return PlaceholderVideo::Show();
    }
    isReady = false;
    // Watched queues completed, then closed; Skipped queues closed alone.
    if (ending == Ending::Watched) {
        Report(&Listener::OnAdCompleted);
    }
    if (ending == Ending::Watched || ending == Ending::Skipped) {
        Report(&Listener::OnAdClosed);
    } else if (ending == Ending::Expired) {
        Report(&Listener::OnAdExpired);
    } else {
        FailToShow();
    }
}

}  // namespace Ovlo
