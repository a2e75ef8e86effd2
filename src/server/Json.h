#pragma once

#include <optional>
#include <string>

#include "engine/core/Record.h"

namespace Ovlo {

class IJsonSerializer {
public:
    virtual ~IJsonSerializer() = default;

    /// Empty for an absent record.
    virtual std::string Serialize(const Value& record) const = 0;
};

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

class JsonSerializer final : public IJsonSerializer {
public:
    std::string Serialize(const Value& record) const override {
        return record.IsNull() ? "" : record.ToJson();
    }
};

class JsonDeserializer final : public IJsonDeserializer {
protected:
    std::optional<Value> ReadRecord(std::string_view data) const override {
        std::optional<Value> record = Value::FromJson(data);
        return record && record->IsMap() ? std::move(record) : std::nullopt;
    }
};

}  // namespace Ovlo
