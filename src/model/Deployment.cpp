#include "model/Deployment.h"

#include <stdexcept>

#include "engine/core/Files.h"
#include "engine/data/Record.h"
#include "engine/text/Strings.h"

namespace Ovlo {

namespace {

constexpr std::size_t KEY_COUNT = 16;
constexpr std::size_t KEY_LENGTH = 16;

void Require(bool isMet, const std::string& problem) {
    if (!isMet) {
        throw std::runtime_error(problem);
    }
}

void RequireAddress(std::string_view name, std::string_view address) {
    Require(address.starts_with("http://") || address.starts_with("https://"),
            Format("{0} must be an http or https address", name));
}

void RequireKey(std::string_view name, std::string_view key) {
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
    deployment.settings = *data;

    RequireAddress("api.Service", deployment.api["Service"].AsString());
    RequireAddress("api.Store", deployment.api["Store"].AsString());
    RequireAddress("content.production", deployment.content.production);
    RequireAddress("content.review", deployment.content.review);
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

Deployment& Deployment::Current() {
    static Deployment current;
    return current;
}

}  // namespace Ovlo
