#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Ovlo {

/// Loosely typed data: what JSON, CBOR and templates hold. Maps keep their order. Reading is
/// forgiving: a missing key or a wrong type gives null, zero or nothing.
class Value {
public:
    enum class Type { Null, Bool, Integer, Real, String, Array, Map };
    using Array = std::vector<Value>;
    using Map = std::vector<std::pair<std::string, Value>>;

    Value();
    Value(std::same_as<bool> auto flag) : Value(Type::Bool, flag, 0) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) Value(T number)
        : Value(Type::Integer, std::int64_t(number), 0) {}
    Value(double number);
    Value(std::string text);
    Value(const char* text);
    Value(Array items);
    Value(Map entries);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    /// Far more than any real record holds, and little enough to hold what it makes: a value takes
    /// some hundred bytes however few bytes of the record it was read from. The largest record the
    /// game reads has some 3,100 values in 29 KB.
    static constexpr std::size_t LARGEST_DOCUMENT = 1 << 20;
    static constexpr std::size_t MOST_VALUES = 1 << 15;

    /// Nothing for malformed input, and for input nested deeper, longer or with more values than
    /// any real record.
    static std::optional<Value> FromJson(std::string_view text);
    static std::optional<Value> FromCbor(std::string_view bytes);
    /// The same, also for more values than are left, and takes off those it read.
    static std::optional<Value> FromCbor(std::string_view bytes, std::size_t& valuesLeft);
    /// Invalid UTF-8 in a text is written as replacement marks.
    std::string ToJson() const;
    std::string ToCbor() const;

    Type GetType() const { return type; }
    bool IsNull() const { return type == Type::Null; }
    bool IsBool() const { return type == Type::Bool; }
    bool IsNumber() const { return type == Type::Integer || type == Type::Real; }
    bool IsString() const { return type == Type::String; }
    bool IsArray() const { return type == Type::Array; }
    bool IsMap() const { return type == Type::Map; }

    bool AsBool() const { return AsInteger() != 0; }
    std::int64_t AsInteger() const;
    double AsReal() const;
    float AsFloat() const { return float(AsReal()); }
    const std::string& AsString() const { return text; }
    /// A text as it is, and anything else as its JSON.
    std::string ToText() const;

    const Array& Items() const { return items; }
    Array& Items() { return items; }
    const Map& Entries() const { return entries; }
    Map& Entries() { return entries; }

    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    const Value& operator[](std::string_view key) const;
    const Value& At(std::size_t index) const;

    /// These two turn a null value into a map or an array.
    Value& Set(std::string_view key, Value value);
    Value& Append(Value value);

    bool operator==(const Value& other) const;

private:
    Value(Type type, std::int64_t integer, double real);

    Type type = Type::Null;
    std::int64_t integer = 0;
    double real = 0;
    std::string text;
    Array items;
    Map entries;
};

}  // namespace Ovlo
