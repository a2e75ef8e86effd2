/*
 * Creates and stores the App-Id keys, checks the header that clients build with them, and writes
 * the file that tells clients where the server is. The same AppIdKeys serve both sides: a header
 * can be read only with the set its sender was given.
 */
#include "service/Deployment.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "service/support/Crypto.h"

namespace Ovlo::Server {

// The member names become the JSON names, so renaming one would make stored keys unreadable and
// change the deployment file.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AppIdKeys::Key, indexKey, hashKey)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AppIdKeys, keys, suffix)

namespace {

constexpr int KEY_COUNT = 16;
constexpr int KEY_LENGTH = 16;
constexpr std::string_view INDEX_ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::string_view KEY_ALPHABET =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// Positions in the header after splitting at commas. FIELD_COUNT is the smallest number of fields
// accepted, not the number of names here.
enum AppIdField : std::size_t { CIPHER, IV, CHECK, INDEX, SYSTEM, APP_VERSION, FIELD_COUNT = 9 };

/// The system's description may hold commas, so the two versions are found by their form.
void ReadVersions(const std::vector<std::string>& fields, Sender& sender) {
    // If field 5 is still a piece of the description and fields 6 and 7 are versions, i = 5 fails
    // and i = 6 sets both. Without such a pair both stay empty.
    for (std::size_t i = APP_VERSION; i + 1 < fields.size(); ++i) {
        auto app = ParseVersion(fields[i]);
        auto content = ParseVersion(fields[i + 1]);
        if (app && content) {
            sender.appVersion = std::move(app);
            sender.contentVersion = std::move(content);
            return;
        }
    }
}

}  // namespace

AppIdKeys AppIdKeys::Draw() {
    AppIdKeys drawn{{}, Crypto::RandomText(KEY_LENGTH, KEY_ALPHABET)};
    for (int i = 0; i < KEY_COUNT; ++i) {
        drawn.keys.push_back({Crypto::RandomText(KEY_LENGTH, INDEX_ALPHABET),
                              Crypto::RandomText(KEY_LENGTH, KEY_ALPHABET)});
    }
    return drawn;
}

// Throws if the text is not JSON or lacks a member.
AppIdKeys AppIdKeys::FromText(const std::string& text) {
    return nlohmann::json::parse(text).get<AppIdKeys>();
}

std::string AppIdKeys::ToText() const {
    return nlohmann::json(*this).dump();
}

std::optional<Sender> ReadAppId(const std::string& header, const AppIdKeys& keys) {
    const std::vector<std::string> fields = Split(header, ',');
    if (fields.size() < FIELD_COUNT) {
        return std::nullopt;
    }
    // A field that is not Base64 becomes "", and is left to fail in the checks that follow.
    const auto bytes = [&](AppIdField i) { return Crypto::FromBase64(fields[i]).value_or(""); };
    // The header names its key by indexKey; the matching hashKey then deciphers the device id.
    const auto key = std::ranges::find(keys.keys, bytes(INDEX), &AppIdKeys::Key::indexKey);
    if (key == keys.keys.end()) {
        return std::nullopt;
    }
    Sender sender;
    sender.deviceId = Crypto::Decrypt(bytes(CIPHER), key->hashKey, bytes(IV)).value_or("");
    const bool matches =
        Crypto::SameSecret(bytes(CHECK), Crypto::Sha512(sender.deviceId + keys.suffix));
    // A failed decryption leaves an empty id, which is refused whatever the check value says.
    if (!matches || sender.deviceId.empty()) {
        return std::nullopt;
    }
    // Unreadable versions do not reject the header; the gates in Backend deal with them.
    ReadVersions(fields, sender);
    return sender;
}

// `baseUrl` must end in a slash, because the paths are appended as they are.
void WriteDeployment(const std::filesystem::path& file, const std::string& baseUrl,
                     const AppIdKeys& keys) {
    const nlohmann::json deployment{
        {"api", {{"Service", baseUrl}, {"Store", baseUrl + "review/"}}},
        {"content", {{"production", baseUrl + "asset"}, {"review", baseUrl + "review/asset"}}},
        {"contact", baseUrl + "contact"},
        {"app_id_keys", keys.keys},
        {"app_id_suffix", keys.suffix},
    };
    const std::string text = deployment.dump(2) + "\n";

    // Made beside the target, so the rename stays within one file system and replaces the old file
    // in one step.
    std::string temporary = file.string() + ".XXXXXX";
    const int descriptor = mkstemp(temporary.data());  // mode 0600
    if (descriptor < 0) {
        throw std::runtime_error("cannot create " + file.string());
    }
    const bool written = write(descriptor, text.data(), text.size()) == std::ssize(text);
    // `close` comes first in the condition so that the descriptor is released even when the write
    // fell short.
    if (close(descriptor) != 0 || !written) {
        std::filesystem::remove(temporary);
        throw std::runtime_error("cannot write " + file.string());
    }
    std::filesystem::rename(temporary, file);
}

}  // namespace Ovlo::Server
