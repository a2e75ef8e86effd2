#pragma once

#include <string>

#include "engine/core/Service.h"

namespace Ovlo {

/// The service that plays videos which the game rewards. It has one listener at a time, and reports
/// on a later frame than it was asked in.
class RewardedVideo : public Service<RewardedVideo> {
public:
    enum class Error {
        SystemNotSupported,
        Unspecified,
        Server,
        NoAdNetwork,
        NeedsConnection,
        MediationTimeOut
    };

    /// Hears how the current video fares, from its loading to its closing.
    class Listener {
    public:
        virtual ~Listener() = default;

        virtual void OnAdReceived() = 0;
        virtual void OnAdFailedToLoad(Error error) = 0;
        virtual void OnAdFailedToShow(Error error) = 0;
        /// It has been watched to its end, and has yet to close.
        virtual void OnAdCompleted() = 0;
        virtual void OnAdClosed() = 0;
        virtual void OnAdExpired() = 0;
    };

    virtual ~RewardedVideo() = default;

    virtual void SetTestMode(bool isOn) = 0;
    virtual void SetDebugMode(bool isOn) = 0;
    virtual void Initialize(const std::string& placementId) = 0;

    virtual bool IsReady() const = 0;
    virtual void Load() = 0;
    virtual void Show() = 0;
    /// A video covers the game, and takes the back key.
    virtual bool IsShowing() const = 0;

    /// Once a frame: hands the listener what there is to report.
    virtual void Poll() = 0;

    Listener* listener = nullptr;
};

}  // namespace Ovlo
