#pragma once

#include <optional>
#include <string>

#include "engine/data/Record.h"

namespace Ovlo {

/// Writes the request records that go to the server.
class IJsonSerializer {
public:
    virtual ~IJsonSerializer() = default;

    /// Empty for an absent record.
    virtual std::string Serialize(const Value& record) const = 0;
};

/// Reads the server's answers into records.
class IJsonDeserializer {
public:
    virtual ~IJsonDeserializer() = default;

    /// Nothing when the text is no record. Keys that are absent or ill-typed keep their defaults.
    template <class T>
    std::optional<T> Deserialize(std::string_view data) const {
        const std::optional<Value> record = ReadRecord(data);
        return record ? std::optional(FromValue<T>(*record)) : std::nullopt;
    }

protected:
    virtual std::optional<Value> ReadRecord(std::string_view data) const = 0;
};

/// The API's form: plain JSON, and nothing at all for an absent record.
class JsonSerializer final : public IJsonSerializer {
public:
    std::string Serialize(const Value& record) const override {
        return record.IsNull() ? "" : record.ToJson();
    }
};

/// Takes only a JSON object for a record; any other text is no answer.
class JsonDeserializer final : public IJsonDeserializer {
protected:
    std::optional<Value> ReadRecord(std::string_view data) const override {
        std::optional<Value> record = Value::FromJson(data);
        return record && record->IsMap() ? std::move(record) : std::nullopt;
    }
};

}  // namespace Ovlo
