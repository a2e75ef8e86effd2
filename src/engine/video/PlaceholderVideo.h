#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/video/RewardedVideo.h"

namespace Ovlo {

/// Stands in for the video service where there is none: it plays the packaged template
/// "PlaceholderFilm" over the game.
class PlaceholderVideo : public RewardedVideo {
public:
    void SetTestMode(bool) override {}
    void SetDebugMode(bool) override {}
    void Initialize(const std::string& placementId) override { placement = placementId; }

    bool IsReady() const override { return isReady; }
    void Load() override;
    void Show() override;
    bool IsShowing() const override { return bool(film); }
    void Poll() override;

protected:
    /// Queues a report for the next frame's listener.
    void Report(std::function<void(Listener&)> report) { reports.push_back(std::move(report)); }
    void FailToLoad(Error error);
    void FailToShow();

    bool isReady = false;

private:
    std::string placement;
    Ref<GameObject> film;
    std::vector<std::function<void(Listener&)>> reports;
};

/// The same for the driver and the tests, which may say how the next video ends. That one is over
/// at once.
class HeadlessVideo final : public PlaceholderVideo {
public:
    enum class Ending { Watched, Skipped, LoadFailure, ShowFailure, Expired };

    static HeadlessVideo& Get() { return dynamic_cast<HeadlessVideo&>(RewardedVideo::Get()); }

    void EndNextWith(Ending ending, Error error = Error::Unspecified);

    void Load() override;
    void Show() override;

private:
    std::optional<Ending> next;
    Error nextError = Error::Unspecified;
};

}  // namespace Ovlo
