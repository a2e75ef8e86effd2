/*
 * Parses a fixed JSON text into a Value, then adds sixteen numbered key pairs to it.
 */
#pragma once

#include "engine/data/Value.h"
#include "engine/text/Strings.h"

namespace Ovlo {

/// A well-formed deployment file whose hosts do not exist.
inline Value TestDeployment() {
    const char* const withoutKeys = R"({
        "api": {"Service": "https://game.test/", "Store": "https://review.test/"},
        "content": {"production": "https://game.test/asset", "review": "https://review.test/asset"},
        "contact": "https://game.test/contact",
        "app_id_suffix": "suffix0123456789"})";
    Value file = Value::FromJson(withoutKeys).value();
    Value keys;
    for (int i = 0; i < 16; ++i) {
        // Zero padding makes both strings 16 characters long: for 3 they are INDEX00000000003 and
        // Cipher0000000003.
        keys.Append(Value::Map{{"indexKey", Format("INDEX{0:D11}", i)},
                               {"hashKey", Format("Cipher{0:D10}", i)}});
    }
    file.Set("app_id_keys", keys);
    return file;
}

}  // namespace Ovlo
