/*
 * Holds loosely typed data and carries it to and from JSON and CBOR with nlohmann/json. Reading
 * streams the parser's events into a Builder, which keeps a stack of the containers still open and
 * assembles the tree itself, so that its limits on depth and count can stop a document midway.
 * Writing goes the other way in one step: Convert copies the whole tree into the library's own
 * type, which then prints it. Lookups that miss share one constant null.
 */
#include "engine/data/Value.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

namespace Ovlo {

namespace {

using Json = nlohmann::ordered_json;

// Converting, copying, comparing and destroying a value recurse once per level too, so this also
// bounds the stack they need for a document that was read.
constexpr std::size_t MAX_DEPTH = 128;
/// A binary record names how many entries each of its containers holds, but a count is no more than
/// a claim until the entries have been read: room is made for this many at once, and a container
/// that grows past them gives back what it does not use as it closes.
constexpr std::size_t FIRST_ROOM = 16;
// Lookups that find nothing return a reference to this, so that a chain such as data["a"]["b"]
// needs no checks between its steps.
const Value NULL_VALUE;

/// Builds a value from the parser's events, and gives up before nesting can exhaust the stack.
class Builder final : public nlohmann::json_sax<Json> {
public:
    explicit Builder(std::size_t most) : most(most) {}

    Value root;
    // Containers count as well as what they hold, but keys do not: [1, 2] makes 3.
    std::size_t count = 0;

    bool null() override { return Add({}); }
    bool boolean(bool flag) override { return Add(flag); }
    bool number_integer(std::int64_t number) override { return Add(number); }
    bool number_unsigned(std::uint64_t number) override {
        // From 2^63 on, a number no longer fits the signed integer and would turn negative, so it
        // is kept as a real, which may round it.
        const bool fits = number <= std::uint64_t(std::numeric_limits<std::int64_t>::max());
        return fits ? Add(number) : Add(double(number));
    }
    bool number_float(double number, const std::string&) override { return Add(number); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    // A Value has no type for raw bytes, so a CBOR byte string fails the whole document.
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t count) override {
        Value::Map entries;
        entries.reserve(Room(count));
        return Open(std::move(entries));
    }
    bool start_array(std::size_t count) override {
        Value::Array items;
        items.reserve(Room(count));
        return Open(std::move(items));
    }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override {
        // The entry waits with a null until Add fills it with the value that follows. A repeated
        // key gets an entry of its own, and Find sees the first.
        open.back().Entries().emplace_back(std::move(name), Value());
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) override {
        return false;
    }

private:
    bool Add(Value value) {
        // False stops the parser, and with it the whole read.
        if (++count > most) {
            return false;
        }
        // With no container open around it, the value is the document itself.
        if (open.empty()) {
            root = std::move(value);
        } else if (open.back().IsMap()) {
            // The last entry is the one that key() made for this value. A container finds it too,
            // since it is added to its parent only when it closes.
            open.back().Entries().back().second = std::move(value);
        } else {
            open.back().Append(std::move(value));
        }
        return true;
    }
    /// Text tells no count.
    static std::size_t Room(std::size_t count) {
        // The largest size_t is the library's mark for an unknown count. A claim of a million
        // entries makes room for 16.
        return count == std::size_t(-1) ? 0 : std::min(count, FIRST_ROOM);
    }
    bool Open(Value container) {
        open.push_back(std::move(container));
        // The outermost container is level 1, so 128 nested ones pass and the 129th fails.
        return open.size() <= MAX_DEPTH;
    }
    bool Close() {
        Value finished = std::move(open.back());
        // The container must leave the stack before Add runs, or Add would put it inside itself
        // rather than in its parent.
        open.pop_back();
        finished.Entries().shrink_to_fit();
        finished.Items().shrink_to_fit();
        return Add(std::move(finished));
    }

    std::size_t most;
    std::vector<Value> open;
};

std::optional<Value> Parse(std::string_view input, Json::input_format_t format,
                           std::size_t& valuesLeft) {
    if (input.size() > Value::LARGEST_DOCUMENT) {
        return std::nullopt;
    }
    // The caller's budget can lower the limit for one document but not raise it.
    Builder builder(std::min(valuesLeft, Value::MOST_VALUES));
    if (!Json::sax_parse(input.begin(), input.end(), &builder, format)) {
        return std::nullopt;
    }
    // Cannot wrap below zero, as the builder fails once its count passes valuesLeft. A failed read
    // returns earlier and costs nothing: with 100 left, [1, 2] leaves 97.
    valuesLeft -= builder.count;
    return std::move(builder.root);
}

std::optional<Value> Parse(std::string_view input, Json::input_format_t format) {
    std::size_t valuesLeft = Value::MOST_VALUES;
    return Parse(input, format, valuesLeft);
}

Json Convert(const Value& value) {
    switch (value.GetType()) {
    case Value::Type::Null:
        break;
    case Value::Type::Bool:
        return value.AsBool();
    case Value::Type::Integer:
        return value.AsInteger();
    case Value::Type::Real:
        return value.AsReal();
    case Value::Type::String:
        return value.AsString();
    case Value::Type::Array: {
        Json array = Json::array();
        for (const Value& item : value.Items()) {
            array.push_back(Convert(item));
        }
        return array;
    }
    case Value::Type::Map: {
        // The ordered JSON type writes its keys in the order they were put in, which keeps the
        // order of the entries.
        Json object = Json::object();
        for (const auto& [key, entry] : value.Entries()) {
            object[key] = Convert(entry);
        }
        return object;
    }
    }
    return nullptr;
}

}  // namespace

Value::Value() = default;
Value::Value(Type type, std::int64_t integer, double real)
    : type(type), integer(integer), real(real) {}
Value::Value(double number) : Value(Type::Real, 0, number) {}
Value::Value(std::string text) : type(Type::String), text(std::move(text)) {}
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(Array items) : type(Type::Array), items(std::move(items)) {}
Value::Value(Map entries) : type(Type::Map), entries(std::move(entries)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;
// Compares the type and all contents, so the integer 1 differs from the real 1.0, and two maps
// with the same entries in another order are not equal.
bool Value::operator==(const Value&) const = default;

std::optional<Value> Value::FromJson(std::string_view text) {
    return Parse(text, Json::input_format_t::json);
}

std::optional<Value> Value::FromCbor(std::string_view bytes) {
    return Parse(bytes, Json::input_format_t::cbor);
}

std::optional<Value> Value::FromCbor(std::string_view bytes, std::size_t& valuesLeft) {
    return Parse(bytes, Json::input_format_t::cbor, valuesLeft);
}

std::string Value::ToJson() const {
    // The -1 asks for one line without indentation. The library's default error handler would
    // throw on invalid UTF-8.
    return Convert(*this).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Value::ToCbor() const {
    std::string bytes;
    Json::to_cbor(Convert(*this), bytes);
    return bytes;
}

std::int64_t Value::AsInteger() const {
    // A bool is kept in this field too, as 0 or 1.
    if (type != Type::Real) {
        return integer;
    }
    constexpr double LIMIT = 9e18;
    // Casting a real outside the 64-bit range is undefined, so the limit lies a little inside it,
    // 2^63 being about 9.22e18. NaN fails both comparisons and gives 0. A fraction is cut off:
    // -2.7 gives -2.
    return real > -LIMIT && real < LIMIT ? std::int64_t(real) : 0;
}

double Value::AsReal() const {
    return type == Type::Real ? real : double(integer);
}

std::string Value::ToText() const {
    return IsString() ? text : ToJson();
}

const Value* Value::Find(std::string_view key) const {
    // Walks the entries one by one, since they stand in their own order and not sorted by key.
    const auto found = std::ranges::find(entries, key, &Map::value_type::first);
    return found == entries.end() ? nullptr : &found->second;
}

Value* Value::Find(std::string_view key) {
    // This object is not const, so the const that the shared search adds may be cast away again.
    return const_cast<Value*>(std::as_const(*this).Find(key));
}

const Value& Value::operator[](std::string_view key) const {
    const Value* found = Find(key);
    return found ? *found : NULL_VALUE;
}

const Value& Value::At(std::size_t index) const {
    return index < items.size() ? items[index] : NULL_VALUE;
}

// A known key keeps its place and gets the new value; a new one goes to the end. The returned
// reference holds only until the entries next move, as adding another may make them do.
Value& Value::Set(std::string_view key, Value value) {
    type = Type::Map;
    if (Value* found = Find(key)) {
        return *found = std::move(value);
    }
    return entries.emplace_back(key, std::move(value)).second;
}

Value& Value::Append(Value value) {
    type = Type::Array;
    return items.emplace_back(std::move(value));
}

}  // namespace Ovlo
