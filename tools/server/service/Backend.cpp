/*
 * Carries each API request from its raw fields to a sealed answer, and lets tests or tools create
 * and rearrange players directly. The mutex guards the settings and the store, so the public
 * methods that touch these take it first and the private ones expect it to be held. Changes to a
 * player are made in memory, saved, and then committed together with the receipt for a retry.
 */
#include "service/Backend.h"

#include <fmt/format.h>

#include <cstring>

#include "service/api/Endpoints.h"
#include "service/rules/Account.h"
#include "service/rules/Field.h"
#include "service/rules/Staging.h"
#include "service/support/Crypto.h"

namespace Ovlo::Server {
namespace {

std::uint64_t FreshSeed() {
    std::uint64_t seed = 0;
    std::memcpy(&seed, Crypto::RandomBytes(sizeof seed).data(), sizeof seed);
    return seed;
}

/// Never given a request's content, which may hold a password or a device id.
void Log(const std::exception& error) {
    fmt::print(stderr, "ovlo-server: {}\n", error.what());
}

/// The text by which a retry of this request is recognised, or empty if it may simply run again.
/// A retry repeats the App-Id with the body. A token alone is not enough: it is a reading of the
/// game's clock, which starts again from the second of the last answer, so another run of the game
/// can come to the same token and body.
std::string RetryKey(const Endpoint& endpoint, const WireRequest& request, const Params& params) {
    if (endpoint.retry == Retry::RunsAgain) {
        return "";
    }
    if (endpoint.retry == Retry::ByToken &&
        (!params.Has("token") || params.Text("token").empty())) {
        // Thrown before the gates are checked, so a missing token is reported even during
        // maintenance.
        throw Refusal{ErrorCode::TokenMissing};
    }
    // The raw body is compared, not its meaning: the same parameters encoded differently count as
    // a new request.
    return request.path + " " + request.apiParam + " " + request.appId;
}

// The order decides what is reported when several gates are shut: a closed service hides
// maintenance, which hides an outdated app.
std::optional<ErrorCode> ShutGate(Access access, const Call& call, const Sender& sender) {
    const Settings& settings = call.settings;
    if (access == Access::Always) {
        return std::nullopt;
    }
    if (settings.closed) {
        return ErrorCode::Closed;
    }
    if (settings.maintenance) {
        return ErrorCode::Maintenance;
    }
    // A version that could not be read is an empty optional, which orders below every actual
    // version.
    if (sender.appVersion < settings.minimumAppVersion) {
        return ErrorCode::AppOutdated;
    }
    if (!call.player) {
        // The remaining gates compare the player's state. Handle itself refuses a missing player
        // where the endpoint needs one.
        return std::nullopt;
    }
    // Relies on the order of Access's values: a stricter level must compare greater, so new ones
    // have to be inserted in their place.
    if (access >= Access::TermsAccepted && call.player->termsVersion < settings.termsVersion) {
        return ErrorCode::TermsChanged;
    }
    // The tutorial runs on the content that ships with the game.
    if (access >= Access::ContentCurrent && call.player->HasFinishedTutorial() &&
        sender.contentVersion != ParseVersion(settings.contentVersion)) {
        return ErrorCode::ContentChanged;
    }
    return std::nullopt;
}

}  // namespace

// Members are initialised in the order of their declaration, and the keys need an open store. A
// fresh set is drawn at every start and offered to the store, but the text that the store returns
// is what counts. Unlike later refreshes, a settings error here is passed to the caller.
Backend::Backend(const ServerOptions& options)
    : m_Options(options),
      m_Master(LoadMaster(options.content.master)),
      m_Seed(options.seed ? *options.seed : FreshSeed()),
      m_Settings(ReadSettings(options.data / SETTINGS_FILE, options.content.bundles)),
      m_Store(options.data / "players.sqlite", options.syncToDisk),
      m_Keys(AppIdKeys::FromText(m_Store.KeepSecret("app_id", AppIdKeys::Draw().ToText()))) {}

std::string Backend::Answer(const WireRequest& request) {
    // Held for the whole request, so settings and player cannot change under an endpoint.
    const std::lock_guard lock(m_Mutex);
    RefreshSettings();
    Envelope envelope;
    envelope.now = Now();
    try {
        Handle(request, envelope);
    } catch (const Refusal& refusal) {
        // The envelope keeps what Handle had already entered, so a refusal can still carry the
        // player's id and time.
        envelope.refusal = refusal;
    } catch (const StoreError& error) {
        // Must stay ahead of the general handler below, which would otherwise report a store
        // failure as Unknown.
        Log(error);
        envelope.refusal = Refusal{ErrorCode::Database};
    } catch (const std::exception& error) {
        Log(error);
        envelope.refusal = Refusal{ErrorCode::Unknown};
    }
    return Seal(envelope, m_Master, m_Settings);
}

void Backend::Handle(const WireRequest& request, Envelope& envelope) {
    const auto sender = ReadAppId(request.appId, m_Keys);
    if (!sender) {
        throw Refusal{ErrorCode::Cipher};
    }
    const std::string record = Crypto::FromBase64(request.apiParam).value_or("");
    // With exceptions turned off, a malformed record gives a discarded value instead of a throw.
    const Json parsed = Json::parse(record, nullptr, false);
    const Params params(parsed);
    if (m_Options.onRequest) {
        // The hook runs under the lock; calling Answer or ContentVersion from it would deadlock.
        m_Options.onRequest(request.path, record);
    }

    Store::Transaction transaction(m_Store);
    Call call{m_Master,         m_Settings, m_Store,      m_Seed,
              sender->deviceId, params,     envelope.now, m_Store.FindByDevice(sender->deviceId)};
    const auto stamp = [&] {
        envelope.userId = call.player ? call.player->id : 0;
        envelope.now = call.Now();
    };
    // Stamped now so that the refusals below carry id and time, and again after the commit because
    // the endpoint may have changed either.
    stamp();

    const Endpoint* endpoint = FindEndpoint(request.path, m_Options.debugEndpoints);
    if (!endpoint) {
        throw Refusal{ErrorCode::NoSuchEndpoint};
    }
    // What has been done is reported as done, even if a gate has shut since.
    const std::string retryKey = RetryKey(*endpoint, request, params);
    if (call.player && !retryKey.empty()) {
        // A replay returns the stored answer without running the endpoint or saving the player.
        if (auto answer = m_Store.FindReceipt(call.player->id, retryKey)) {
            envelope.payload = std::move(*answer);
            return;
        }
    }
    if (const auto gate = ShutGate(endpoint->access, call, *sender)) {
        throw Refusal{*gate};
    }
    if (endpoint->access >= Access::Registered) {
        if (!call.player) {
            throw Refusal{m_Store.WasLeft(call.deviceId) ? ErrorCode::Transferred
                                                         : ErrorCode::NoSuchUser};
        }
        // Runs before the endpoint, so that it works on a player brought up to the present.
        CatchUp(call.Play());
    }

    std::string payload = endpoint->handle(call).dump();
    // Tested anew, since the endpoint may have filled in a player who did not exist before. The
    // receipt joins the same transaction: a change is never kept without the answer that stops a
    // retry from repeating it.
    if (call.player) {
        m_Store.Save(*call.player);
        if (!retryKey.empty()) {
            m_Store.SaveReceipt(call.player->id, retryKey, payload);
        }
    }
    transaction.Commit();
    // Set only after the commit, so a failed request leaves no payload in the envelope.
    envelope.payload = std::move(payload);
    stamp();
}

std::string Backend::ContentVersion() {
    const std::lock_guard lock(m_Mutex);
    RefreshSettings();
    return m_Settings.contentVersion;
}

std::string Backend::CreatePlayer(const std::string& deviceId, PlayerPreset preset) {
    const std::lock_guard lock(m_Mutex);
    RefreshSettings();
    Store::Transaction transaction(m_Store);
    Player player = NewPlayer(m_Master, m_Store.NextPlayerId(), m_Seed);
    // Equal to the current version, so the terms gate stays open for this player until the terms
    // change.
    player.termsVersion = m_Settings.termsVersion;
    const Game game{m_Master, player, Now()};
    Settle(game);
    if (preset == PlayerPreset::Rich) {
        Enrich(game);
    }
    m_Store.Save(player);
    m_Store.Link(deviceId, player.id);
    transaction.Commit();
    return player.publicId;
}

void Backend::Arrange(const std::string& deviceId, const std::string& command) {
    const std::lock_guard lock(m_Mutex);
    Store::Transaction transaction(m_Store);
    auto player = m_Store.FindByDevice(deviceId);
    if (!player) {
        // Goes to the caller as an exception, not as a Refusal in an envelope.
        throw std::invalid_argument("the device has no player yet");
    }
    // The player's own clock offset is added, so staging happens at the time the player sees.
    const Game game{m_Master, *player, Now() + player->clockOffset};
    CatchUp(game);
    Stage(game, command);
    m_Store.Save(*player);
    transaction.Commit();
}

void Backend::RefreshSettings() {
    try {
        // Read on each refresh, so edits take effect without a restart. The assignment happens
        // only after a complete read.
        m_Settings = ReadSettings(m_Options.data / SETTINGS_FILE, m_Options.content.bundles);
    } catch (const std::exception& error) {
        // A slip while editing the file must not lift a maintenance: the last settings stay.
        Log(error);
    }
}

Time Backend::Now() const {
    return m_Options.clock ? m_Options.clock() : WallClock();
}

}  // namespace Ovlo::Server
