/*
 * Signs players up, records what they tell during the tutorial, and moves a player from one device
 * to another. Handlers work on the player held in the Call and return the JSON answer; the player
 * is saved after they return, whereas device links are written at once through the Store. Register
 * and Transfer put a player into the Call themselves, and the other handlers that change one
 * expect it to be there.
 */
#include "service/api/Endpoints.h"
#include "service/api/Records.h"
#include "service/rules/Account.h"
#include "service/support/Crypto.h"

namespace Ovlo::Server {
namespace {

Json CheckPublic(Call& call) {
    return {{"system_check_app_public", !call.settings.storeReview}};
}

/// The gates that come before it are all that this endpoint is for.
Json CheckStatus(Call&) {
    return {{"system_empty", true}};
}

// Takes the version from the settings, not from the request. Its access level stops at Registered,
// because TermsAccepted would shut out the very players who need it.
Json AcceptTerms(Call& call) {
    call.player->termsVersion = call.settings.termsVersion;
    return {{"user_update_service_terms", true}};
}

Json Register(Call& call) {
    // Without this, Link would cut the device off from the player it already has.
    Require(!call.player, ErrorCode::AlreadyRegistered);
    Player& player =
        call.player.emplace(NewPlayer(call.master, call.store.NextPlayerId(), call.seed));
    SetName(player, call.params.Text("name"));
    player.termsVersion = call.settings.termsVersion;
    // The player's own row does not exist yet. The devices table has no foreign key, so the link
    // can come first.
    call.store.Link(call.deviceId, player.id);
    return {{"user_create", true}, {"user_get_info", Records::User(player)}};
}

Json UpdateName(Call& call) {
    SetName(*call.player, call.params.Text("name"));
    call.player->Reach(TutorialStep::Named);
    return Json::object();
}

Json UpdateBirthday(Call& call) {
    SetBirthday(*call.player, call.params.Int("month"), call.params.Int("day"));
    call.player->Reach(TutorialStep::BirthdayTold);
    return {{"user_update_birthday", call.player->birthday}};
}

Json UpdateGuide(Call& call) {
    const int guide = call.params.Int("guide_id");
    // Both ends are allowed: 1 and GUIDE_COUNT pass, 0 and GUIDE_COUNT + 1 are refused.
    Require(guide >= 1 && guide <= GUIDE_COUNT, ErrorCode::Request);
    call.player->guides.insert(guide);
    return {{"guide_update", true}};
}

Json RegisterTransfer(Call& call) {
    SetPassword(call.Play(), call.params.Text("code"));
    return {{"transfer_register_add",
             {{"result", true}, {"message", call.master.tuning.transferMessage}}}};
}

Json Transfer(Call& call) {
    auto player = call.store.FindByPublicId(call.params.Text("crypted_user_id"));
    // An unknown id takes as long, and reads the same, as a wrong password.
    const bool matches =
        Crypto::MatchesPassword(call.params.Text("code"), player ? player->password : "");
    Require(player && matches, ErrorCode::TransferMismatch);
    // Cuts the link of the old device, and also that of any player this device had before. It must
    // precede the move below, which empties the contents of `player`.
    call.store.Link(call.deviceId, player->id);
    call.player = std::move(player);
    return {{"transfer_run", true}, {"user_get_info", Records::User(*call.player)}};
}

// Rows that name an access level must be reachable before the last gate. The four short rows take
// the defaults, RunsAgain and ContentCurrent.
constexpr Endpoint ENDPOINTS[] = {
    {"app/public/check", CheckPublic, Retry::RunsAgain, Access::Always},
    {"user/register", Register, Retry::RunsAgain, Access::ServiceRunning},
    {"transfer", Transfer, Retry::RunsAgain, Access::ServiceRunning},
    {"service/terms/update", AcceptTerms, Retry::RunsAgain, Access::Registered},
    {"service/status/check", CheckStatus, Retry::RunsAgain, Access::TermsAccepted},
    {"user/name/update", UpdateName},
    {"user/birthday/update", UpdateBirthday},
    {"guide/update", UpdateGuide},
    {"transfer/register", RegisterTransfer},
};

}  // namespace

std::span<const Endpoint> AccountEndpoints() {
    return ENDPOINTS;
}

}  // namespace Ovlo::Server
