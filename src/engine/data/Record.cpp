/*
 * Reads loosely typed values into the basic types that a record's fields have, and turns vectors
 * back into lists. An overload that can refuse its data checks it before it assigns, and on a
 * mismatch tells the reader and leaves the field as it was. The record template in the header
 * picks an overload by the type of each field, then passes the names it knows to
 * ReportUnknownFields.
 */
#include "engine/data/Record.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Strings.h"

namespace Ovlo {

namespace {

/// NaN and the infinities measure nothing, and a document that holds one is damaged. A real that
/// only a double can hold counts as infinite for a float.
bool IsFiniteFloat(const Value& data) {
    return data.IsNumber() && std::isfinite(data.AsFloat());
}

// Counts the items rather than asking for the type: a number or a text read from a document has
// none, and so fails a least count above 0.
bool IsListOfNumbers(const Value& data, std::size_t least, std::size_t most) {
    const Value::Array& items = data.Items();
    return items.size() >= least && items.size() <= most &&
           std::ranges::all_of(items, &IsFiniteFloat);
}

}  // namespace

bool IsSameName(std::string_view a, std::string_view b) {
    return ToLower(ReplaceAll(a, "-", "")) == ToLower(ReplaceAll(b, "-", ""));
}

void ReadValue(const Value& data, Value& field, ValueReader&) {
    field = data;
}

void ReadValue(const Value& data, bool& field, ValueReader& reader) {
    // A number will do as well, but it is cut to a whole one first: 2 reads as true, 0 and 0.5 as
    // false.
    if (!data.IsBool() && !data.IsNumber()) {
        return reader.Mismatch(data, "true or false");
    }
    field = data.AsBool();
}

void ReadValue(const Value& data, double& field, ValueReader& reader) {
    if (!data.IsNumber() || !std::isfinite(data.AsReal())) {
        return reader.Mismatch(data, "a number");
    }
    field = data.AsReal();
}

void ReadValue(const Value& data, float& field, ValueReader& reader) {
    if (!IsFiniteFloat(data)) {
        return reader.Mismatch(data, "a number");
    }
    field = data.AsFloat();
}

void ReadValue(const Value& data, std::string& field, ValueReader& reader) {
    // A number is taken as its JSON text, so 12 fills the field with "12".
    if (!data.IsString() && !data.IsNumber()) {
        return reader.Mismatch(data, "a text");
    }
    field = data.ToText();
}

void ReadValue(const Value& data, Vec3& field, ValueReader& reader) {
    if (IsFiniteFloat(data)) {
        field = Vec3(data.AsFloat());
    } else if (IsListOfNumbers(data, 2, 3)) {
        // With two items, At(2) gives the null value, which reads as 0: [3, 4] becomes (3, 4, 0).
        field = {data.At(0).AsFloat(), data.At(1).AsFloat(), data.At(2).AsFloat()};
    } else if (data.IsMap() && std::ranges::all_of(data.Entries(), [](const auto& entry) {
                   return IsFiniteFloat(entry.second);
               })) {
        // Every entry had to be a finite number, whatever its key. An axis that the map leaves out
        // becomes 0 and does not keep its old value: {"y": 2} gives (0, 2, 0).
        field = {data["x"].AsFloat(), data["y"].AsFloat(), data["z"].AsFloat()};
    } else {
        reader.Mismatch(data, "[x, y]");
    }
}

void ReadValue(const Value& data, Vec2& field, ValueReader& reader) {
    // Starts from the old value, so that a mismatch, which leaves `wide` alone, puts back what the
    // field held. A third number in the data is dropped.
    Vec3 wide(field, 0);
    ReadValue(data, wide, reader);
    field = {wide.x, wide.y};
}

void ReadValue(const Value& data, Color& field, ValueReader& reader) {
    const std::optional<Color> color = Color::Parse(data.AsString());
    if (!color) {
        return reader.Mismatch(data, "a colour");
    }
    field = *color;
}

void ReadValue(const Value& data, Insets& field, ValueReader& reader) {
    if (!IsFiniteFloat(data) && !IsListOfNumbers(data, 4, 4)) {
        return reader.Mismatch(data, "[left, top, right, bottom]");
    }
    // A single number serves all four sides: 8 reads like [8, 8, 8, 8].
    const auto side = [&](int i) { return (data.IsNumber() ? data : data.At(i)).AsFloat(); };
    field = {side(0), side(1), side(2), side(3)};
}

// Null data has no entries, so a record read from null reports nothing here.
void ReportUnknownFields(const Value& data, const std::vector<std::string_view>& known,
                         ValueReader& reader) {
    for (const auto& [name, entry] : data.Entries()) {
        if (std::ranges::find(known, name) == known.end()) {
            reader.UnknownField(name);
        }
    }
}

// The list has the shape that the Vec2 reader takes, so a finite vector can be read back.
Value ToValue(Vec2 vector) {
    return Value::Array{vector.x, vector.y};
}

Value ToValue(Vec3 vector) {
    return Value::Array{vector.x, vector.y, vector.z};
}

}  // namespace Ovlo
