#pragma once

#include <string>
#include <string_view>

#include "engine/core/Service.h"
#include "engine/data/Value.h"

namespace Ovlo {

/// The player's settings, by key. A key that is missing or holds another type reads as the
/// fallback. Changes reach the disk at `Save`, on a pause and at the end.
class Preferences : public Service<Preferences> {
public:
    /// A missing or damaged file gives an empty store.
    explicit Preferences(const std::string& folder);
    ~Preferences();

    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);

    static void SetString(std::string_view key, std::string value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);

    /// False when the disk refused; the file then keeps its old content, and
    /// `Files::LastWriteFault` says why.
    static bool Save();
    /// Whether the disk has room now to save the store with that value under `key`, beside the
    /// file as it is. Nothing is changed.
    static bool HasRoomFor(std::string_view key, std::string value);

private:
    std::string path;
    Value values = Value::Map{};
    Value saved = Value::Map{};
};

}  // namespace Ovlo
