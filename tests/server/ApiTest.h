#pragma once

#include <gmock/gmock.h>

#include "engine/crypto/Crypto.h"
#include "foundation/DataStore.h"
#include "model/Deployment.h"
#include "server/ApiManager.h"
#include "support/FakeHttp.h"
#include "support/TestDeployment.h"
#include "support/WindowTest.h"

namespace Ovlo {

/// An envelope that passes every gate, but for the keys in `changes`.
inline std::string Envelope(std::string_view payload, std::string_view changes = "{}") {
    Value envelope = Value::Map{{"is_enable_version", true},
                                {"is_enable_bundle_version", true},
                                {"is_enable_service_terms", true},
                                {"error_title", "Title"},
                                {"error_message", "Message"},
                                {"error_code", 20000},
                                {"server_date_time", "2026-05-01 09:00:00"},
                                {"api_return", Crypto::ToBase64(payload)}};
    const Value changed = Value::FromJson(changes).value();
    for (const auto& [key, value] : changed.Entries()) {
        envelope.Set(key, value);
    }
    return envelope.ToJson();
}

/// The API client, with a window manager for its dialogs and a server that says what it is told to.
class ApiTest : public WindowTest {
protected:
    ApiTest() : WindowTest([](Ports& ports) { ports.http = std::make_unique<FakeHttp>(); }) {
        Deployment::Current() = Deployment::Parse(TestDeployment().ToJson());
    }

    void AnswerWith(std::string body, int status = 200) {
        http->serve = [=](HttpTransfer& transfer) { transfer.Answer(status, body); };
    }

    void Exchange(std::shared_ptr<ApiPackBase> pack, std::string body) {
        AnswerWith(std::move(body));
        ApiManagerCache::Instance()->Request(std::move(pack));
        Step();
    }

    /// Sends a new pack, and answers it with the payload.
    template <class Pack, class... Arguments>
    void Call(std::string_view payload, Arguments... arguments) {
        Exchange(std::make_shared<Pack>(arguments...), Envelope(payload));
    }

    std::string SentJson() const { return *Crypto::FromBase64(http->sent.back().form.at(0).data); }
    std::string SentHeader(std::string_view name) const {
        return FindHeader(http->sent.back().headers, name);
    }

    FakeHttp* http = dynamic_cast<FakeHttp*>(&Http::Get());
};

}  // namespace Ovlo
