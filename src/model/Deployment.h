#pragma once

#include <string>
#include <vector>

#include "engine/data/Describe.h"
#include "engine/data/Value.h"

namespace Ovlo {

/// One of the keys that the game shares with its server: the AES key, and the name it goes by.
struct KeyParam {
    std::string indexKey;
    std::string hashKey;

    OVLO_DESCRIBE(KeyParam, (), indexKey, hashKey)
};

/// The addresses and keys of the service that the game talks to. None is compiled in: they come
/// from a JSON file, which the local server writes for itself.
struct Deployment {
    struct ContentHosts {
        std::string production;
        std::string review;

        OVLO_DESCRIBE(ContentHosts, (), production, review)
    };

    /// Both throw `std::runtime_error` with one line that says what is wrong.
    static Deployment Load(const std::string& path);
    static Deployment Parse(std::string_view json);

    /// The one in force; empty until the program has set it.
    static Deployment& Current();

    /// An optional setting, such as "attribution_key"; empty when the file has none.
    std::string Setting(std::string_view name) const { return settings[name].AsString(); }

    /// Base addresses by the name of the kind of server: "Service", "Store", ...
    Value api;
    ContentHosts content;
    std::string contact;
    std::vector<KeyParam> app_id_keys;
    std::string app_id_suffix;
    /// The whole file.
    Value settings;

    OVLO_DESCRIBE(Deployment, (), api, content, contact, app_id_keys, app_id_suffix)
};

}  // namespace Ovlo
