#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/Describe.h"
#include "engine/data/Value.h"

// Described records to and from loosely typed data. Teach it a further type by overloading
// `ReadValue` and `ToValue` beside that type.

namespace Ovlo {

/// Hears of data that does not fit its field, which then keeps its value. This one forgives all.
class ValueReader {
public:
    virtual ~ValueReader() = default;
    virtual void Mismatch(const Value&, std::string_view /*expected*/) {}
    virtual void UnknownField(std::string_view /*name*/) {}
};

void ReadValue(const Value& data, Value& field, ValueReader& reader);
void ReadValue(const Value& data, bool& field, ValueReader& reader);
void ReadValue(const Value& data, float& field, ValueReader& reader);
void ReadValue(const Value& data, double& field, ValueReader& reader);
void ReadValue(const Value& data, std::string& field, ValueReader& reader);
void ReadValue(const Value& data, Vec2& field, ValueReader& reader);
void ReadValue(const Value& data, Vec3& field, ValueReader& reader);
void ReadValue(const Value& data, Color& field, ValueReader& reader);
void ReadValue(const Value& data, Insets& field, ValueReader& reader);

/// Whether the data is a number that a T holds. A real one that is not finite, or is out of range,
/// is refused here, since it would otherwise pass for 0.
template <std::signed_integral T>
bool IsWhole(const Value& data) {
    if (data.GetType() == Value::Type::Real) {
        constexpr double LEAST = double(std::numeric_limits<T>::min());
        return data.AsReal() >= LEAST && data.AsReal() < -LEAST;
    }
    return data.IsNumber() && std::in_range<T>(data.AsInteger());
}

template <std::signed_integral T>
void ReadValue(const Value& data, T& field, ValueReader& reader) {
    if (!IsWhole<T>(data)) {
        return reader.Mismatch(data, "a whole number");
    }
    field = T(data.AsInteger());
}

/// An enumeration is read from its number or, when it is described, from its name.
template <class E>
requires std::is_enum_v<E>
void ReadValue(const Value& data, E& field, ValueReader& reader) {
    if constexpr (DescribedEnum<E>) {
        if (const std::optional<E> named = EnumFromName<E>(data.AsString())) {
            field = *named;
            return;
        }
    }
    if (!IsWhole<int>(data)) {
        return reader.Mismatch(data, "an enumerator");
    }
    field = E(data.AsInteger());
}

template <class T, class Reader>
void ReadValue(const Value& data, std::vector<T>& field, Reader& reader) {
    if (!data.IsArray()) {
        return reader.Mismatch(data, "a list");
    }
    field.clear();
    for (const Value& item : data.Items()) {
        T element{};
        ReadValue(item, element, reader);
        field.push_back(std::move(element));
    }
}

template <class T, class Reader>
void ReadValue(const Value& data, std::optional<T>& field, Reader& reader) {
    field.reset();
    if (!data.IsNull()) {
        ReadValue(data, field.emplace(), reader);
    }
}

/// A shared record is always made, even from null, so that a list never holds an empty row.
template <Described T, class Reader>
void ReadValue(const Value& data, std::shared_ptr<T>& field, Reader& reader) {
    field = std::make_shared<T>();
    ReadValue(data, *field, reader);
}

/// What becomes of a field that the data leaves out: nothing, unless its type says otherwise.
template <class T>
void ReadAbsent(std::string_view /*name*/, T& /*field*/, ValueReader&) {}

void ReportUnknownFields(const Value& data, const std::vector<std::string_view>& known,
                         ValueReader& reader);

template <Described T, class Reader>
void ReadValue(const Value& data, T& record, Reader& reader) {
    if (!data.IsMap() && !data.IsNull()) {
        return reader.Mismatch(data, "a map");
    }
    std::vector<std::string_view> known;
    ForEachField(record, [&](std::string_view name, auto& field) {
        known.push_back(name);
        if (const Value* found = data.Find(name)) {
            ReadValue(*found, field, reader);
        } else {
            ReadAbsent(name, field, reader);
        }
    });
    ReportUnknownFields(data, known, reader);
}

template <class T>
requires std::is_constructible_v<Value, T> Value ToValue(const T& plain) {
    return plain;
}

template <class E>
requires std::is_enum_v<E> Value ToValue(E enumerator) {
    return int(enumerator);
}

Value ToValue(Vec2 vector);
Value ToValue(Vec3 vector);

template <Described T>
Value ToValue(const T& record);

template <Described T>
Value ToValue(const std::shared_ptr<T>& record) {
    return record ? ToValue(*record) : Value();
}

template <class T>
Value ToValue(const std::vector<T>& list);

template <class T>
Value ToValue(const std::optional<T>& maybe) {
    return maybe ? ToValue(*maybe) : Value();
}

template <class T>
Value ToValue(const std::vector<T>& list) {
    Value array = Value::Array{};
    for (const T& element : list) {
        array.Append(ToValue(element));
    }
    return array;
}

template <Described T>
Value ToValue(const T& record) {
    Value map = Value::Map{};
    ForEachField(record,
                 [&](std::string_view name, const auto& field) { map.Set(name, ToValue(field)); });
    return map;
}

/// A record with what fits of the data, and its defaults for the rest.
template <class T>
T FromValue(const Value& data) {
    T record{};
    ValueReader forgiving;
    ReadValue(data, record, forgiving);
    return record;
}

/// Nothing unless the text is a JSON object.
template <Described T>
std::optional<T> FromJson(std::string_view text) {
    const std::optional<Value> data = Value::FromJson(text);
    if (!data || !data->IsMap()) {
        return std::nullopt;
    }
    return FromValue<T>(*data);
}

template <Described T>
std::string ToJson(const T& record) {
    return ToValue(record).ToJson();
}

}  // namespace Ovlo
