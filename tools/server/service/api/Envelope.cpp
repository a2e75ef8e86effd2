/*
 * Wraps the answer to a request, or its refusal, in the outer JSON that the game reads first. Seal
 * looks up the error's text, derives the gate flags from the refusal's code, and adds the payload
 * as Base64. StatusOf decides from the same code what the game does next.
 */
#include "service/api/Envelope.h"

#include "service/api/Params.h"
#include "service/support/Crypto.h"

namespace Ovlo::Server {
namespace {

/// What the game does next; `retry` on the wire.
enum class Status { Success = 0, AskToRetry = 1, Cancel = 2, BackToTitle = 3 };

Status StatusOf(ErrorCode code) {
    switch (code) {
    // A shut gate is not an error: the game reads it from the envelope's flags.
    case ErrorCode::Closed:
    case ErrorCode::Maintenance:
    case ErrorCode::AppOutdated:
    case ErrorCode::TermsChanged:
    case ErrorCode::ContentChanged:
        return Status::Success;
    // Asking again can help here: a database failure may pass.
    case ErrorCode::Database:
    case ErrorCode::AlreadyRegistered:
        return Status::AskToRetry;
    case ErrorCode::Unknown:
    case ErrorCode::Request:
    case ErrorCode::Cipher:
    case ErrorCode::TokenMissing:
    case ErrorCode::NoSuchUser:
    case ErrorCode::Transferred:
    // These two mean that the field on the screen is not the field the service knows.
    case ErrorCode::GoodsSet:
    case ErrorCode::Touch:
        return Status::BackToTitle;
    // Covers ordinary refusals such as ErrorCode::Album. A newly added code lands here without a
    // compiler warning, so decide whether it belongs in a group above.
    default:
        return Status::Cancel;
    }
}

// Success is looked up as code 0. A code without a row in the master data keeps its number and
// gets empty texts.
ErrorText TextOf(const std::optional<Refusal>& refusal, const Master& master) {
    const int code = refusal ? static_cast<int>(refusal->code) : 0;
    const ErrorText* text = master.errors.Find(code);
    return text ? *text : ErrorText{code, "", ""};
}

}  // namespace

std::string Seal(const Envelope& envelope, const Master& master, const Settings& settings) {
    // False for every code when nothing was refused, so the is_enable flags then come out true.
    const auto is = [&](ErrorCode code) {
        return envelope.refusal && envelope.refusal->code == code;
    };
    const ErrorText error = TextOf(envelope.refusal, master);
    Json maintenance{{"flag", 0}, {"text", ""}};
    if (is(ErrorCode::Maintenance)) {
        const std::string& text = settings.maintenanceText;
        // The operator's text wins; if it is empty, the standard message of the maintenance error
        // is used.
        maintenance = {{"flag", 1}, {"text", text.empty() ? error.message : text}};
    }
    // A shut gate shows in its flag: ContentChanged makes is_enable_bundle_version false and
    // leaves retry at 0, while error_code still carries the code. Status is written as its number.
    const Json sealed{
        {"user_id", envelope.userId},
        {"is_enable_version", !is(ErrorCode::AppOutdated)},
        {"is_enable_bundle_version", !is(ErrorCode::ContentChanged)},
        {"is_enable_service_terms", !is(ErrorCode::TermsChanged)},
        {"bundle_version", settings.contentVersion},
        {"error_code", error.id},
        {"error_title", error.title},
        {"error_message", error.message},
        {"retry", envelope.refusal ? StatusOf(envelope.refusal->code) : Status::Success},
        {"server_date_time", DateText(envelope.now)},
        {"schedule_change_time", "00:00:00"},
        {"api_return", Crypto::ToBase64(envelope.payload)},
        {"app_maintenance", {{"ios", maintenance}, {"android", maintenance}}},
        {"is_app_close", is(ErrorCode::Closed)},
    };
    // Writes compact JSON. Invalid UTF-8, say in the operator's text, becomes a replacement
    // character instead of throwing.
    return sealed.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Ovlo::Server
