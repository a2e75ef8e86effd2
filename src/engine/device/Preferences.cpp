/*
 * Holds the settings in memory as one map and writes them out as JSON. Getters and setters touch
 * `values` alone; `saved` mirrors what the file is known to hold, so that Save can tell whether
 * there is anything to write.
 */
#include "engine/device/Preferences.h"

#include "engine/core/Files.h"

namespace Ovlo {

Preferences::Preferences(const std::string& folder) : path(folder + "/preferences.json") {
    const std::optional<Value> stored = Value::FromJson(Files::Read(path).value_or(""));
    if (stored && stored->IsMap()) {
        // Both start equal, so a session without changes writes nothing.
        values = saved = *stored;
    }
}

Preferences::~Preferences() {
    Save();
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Value& value = Get().values[key];
    return value.IsString() ? value.AsString() : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const Value& value = Get().values[key];
    // A number stored as a float does not pass here, while GetFloat takes either kind.
    return value.GetType() == Value::Type::Integer ? int(value.AsInteger()) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const Value& value = Get().values[key];
    return value.IsNumber() ? value.AsFloat() : fallback;
}

void Preferences::SetString(std::string_view key, std::string value) {
    Get().values.Set(key, std::move(value));
}

void Preferences::SetInt(std::string_view key, int value) {
    Get().values.Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Get().values.Set(key, value);
}

bool Preferences::Save() {
    Preferences& self = Get();
    if (self.values != self.saved && !Files::Write(self.path, self.values.ToJson())) {
        return false;
    }
    // Reached only if nothing differed or the write succeeded: after a failure the difference
    // remains, and the next Save tries again.
    self.saved = self.values;
    return true;
}

bool Preferences::HasRoomFor(std::string_view key, std::string value) {
    // Works on a copy, so the trial value never enters the store.
    Value values = Get().values;
    values.Set(key, std::move(value));
    return Files::Probe(Get().path, values.ToJson());
}

}  // namespace Ovlo
