/*
 * Reads the deployment file and refuses it unless its addresses and keys pass every check here.
 * Load reads the text and hands it to Parse, which converts the JSON and then validates it,
 * throwing at the first problem. The caller stores the result in Current, which the rest of the
 * program shares.
 */
#include "model/Deployment.h"

#include <stdexcept>

#include "engine/core/Files.h"
#include "engine/data/Record.h"
#include "engine/net/Url.h"
#include "engine/text/Strings.h"

namespace Ovlo {

namespace {

constexpr std::size_t npos = std::string_view::npos;
constexpr std::size_t KEY_COUNT = 16;
constexpr std::size_t KEY_LENGTH = 16;

void Require(bool isMet, const std::string& problem) {
    if (!isMet) {
        throw std::runtime_error(problem);
    }
}

void RequireAddress(std::string_view name, std::string_view address) {
    const std::size_t end = address.find("://");
    const std::string scheme = end == npos ? std::string() : ToLower(address.substr(0, end));
    Require(scheme == "http" || scheme == "https",
            Format("{0} must be an http or https address", name));
}

/// Secrets and the manifest that vouches for every bundle cross these addresses, so plain http
/// is allowed only where it never leaves the machine.
void RequireSecureAddress(std::string_view name, std::string_view address) {
    // Checked first, so that a wrong scheme is reported as such and not as a lack of https.
    RequireAddress(name, address);
    Require(Url::IsPrivate(address),
            Format("{0} needs https: plain http is only for this machine's loopback", name));
}

void RequireKey(std::string_view name, std::string_view key) {
    // The length is counted in bytes, so a character outside ASCII takes more than one of the 16.
    Require(key.size() == KEY_LENGTH, Format("{0} must be {1} characters long", name, KEY_LENGTH));
}

}  // namespace

Deployment Deployment::Load(const std::string& path) {
    try {
        const std::optional<std::string> text = Files::Read(path);
        Require(text.has_value(),
                "cannot be read (./play starts a local server, which writes one)");
        return Parse(*text);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(Format("deployment file {0}: {1}", path, error.what()));
    }
}

Deployment Deployment::Parse(std::string_view json) {
    const std::optional<Value> data = Value::FromJson(json);
    Require(data && data->IsMap(), "is not a JSON object");
    Deployment deployment = FromValue<Deployment>(*data);
    // The whole document is kept beside the typed fields.
    deployment.settings = *data;

    RequireSecureAddress("api.Service", deployment.api["Service"].AsString());
    RequireSecureAddress("api.Store", deployment.api["Store"].AsString());
    for (const char* kind : {"Develop", "Staging", "OutSideDev"}) {
        const std::string address = deployment.api[kind].AsString();
        // These addresses are optional: an empty one is skipped, but one that is given must pass
        // the same check as the required ones.
        if (!address.empty()) {
            RequireSecureAddress(Format("api.{0}", kind), address);
        }
    }
    RequireSecureAddress("content.production", deployment.content.production);
    RequireSecureAddress("content.review", deployment.content.review);
    if (const std::string chat = deployment.Setting("chat_service"); !chat.empty()) {
        RequireSecureAddress("chat_service", chat);
    }
    // Only the scheme is checked here, so plain http is accepted for any host.
    RequireAddress("contact", deployment.contact);
    Require(deployment.app_id_keys.size() == KEY_COUNT,
            Format("app_id_keys must have {0} entries", KEY_COUNT));
    for (const KeyParam& key : deployment.app_id_keys) {
        RequireKey("each indexKey", key.indexKey);
        RequireKey("each hashKey", key.hashKey);
    }
    RequireKey("app_id_suffix", deployment.app_id_suffix);
    return deployment;
}

// Made empty at the first call and then the same object for all callers. `main` assigns the loaded
// deployment to it before it builds the game.
Deployment& Deployment::Current() {
    static Deployment current;
    return current;
}

}  // namespace Ovlo
