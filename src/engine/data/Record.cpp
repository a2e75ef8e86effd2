#include "engine/data/Record.h"

#include <algorithm>

#include "engine/text/Strings.h"

namespace Ovlo {

namespace {

bool IsListOfNumbers(const Value& data, std::size_t least, std::size_t most) {
    const Value::Array& items = data.Items();
    return items.size() >= least && items.size() <= most &&
           std::ranges::all_of(items, &Value::IsNumber);
}

}  // namespace

bool IsSameName(std::string_view a, std::string_view b) {
    return ToLower(ReplaceAll(a, "-", "")) == ToLower(ReplaceAll(b, "-", ""));
}

void ReadValue(const Value& data, Value& field, ValueReader&) {
    field = data;
}

void ReadValue(const Value& data, bool& field, ValueReader& reader) {
    if (!data.IsBool() && !data.IsNumber()) {
        return reader.Mismatch(data, "true or false");
    }
    field = data.AsBool();
}

void ReadValue(const Value& data, double& field, ValueReader& reader) {
    if (!data.IsNumber()) {
        return reader.Mismatch(data, "a number");
    }
    field = data.AsReal();
}

void ReadValue(const Value& data, float& field, ValueReader& reader) {
    double wide = field;
    ReadValue(data, wide, reader);
    field = float(wide);
}

void ReadValue(const Value& data, std::string& field, ValueReader& reader) {
    if (!data.IsString() && !data.IsNumber()) {
        return reader.Mismatch(data, "a text");
    }
    field = data.ToText();
}

void ReadValue(const Value& data, Vec3& field, ValueReader& reader) {
    if (data.IsNumber()) {
        field = Vec3(data.AsFloat());
    } else if (IsListOfNumbers(data, 2, 3)) {
        field = {data.At(0).AsFloat(), data.At(1).AsFloat(), data.At(2).AsFloat()};
    } else if (data.IsMap()) {
        field = {data["x"].AsFloat(), data["y"].AsFloat(), data["z"].AsFloat()};
    } else {
        reader.Mismatch(data, "[x, y]");
    }
}

void ReadValue(const Value& data, Vec2& field, ValueReader& reader) {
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
    if (!data.IsNumber() && !IsListOfNumbers(data, 4, 4)) {
        return reader.Mismatch(data, "[left, top, right, bottom]");
    }
    const auto side = [&](int i) { return (data.IsNumber() ? data : data.At(i)).AsFloat(); };
    field = {side(0), side(1), side(2), side(3)};
}

void ReportUnknownFields(const Value& data, const std::vector<std::string_view>& known,
                         ValueReader& reader) {
    for (const auto& [name, entry] : data.Entries()) {
        if (std::ranges::find(known, name) == known.end()) {
            reader.UnknownField(name);
        }
    }
}

Value ToValue(Vec2 vector) {
    return Value::Array{vector.x, vector.y};
}

Value ToValue(Vec3 vector) {
    return Value::Array{vector.x, vector.y, vector.z};
}

}  // namespace Ovlo
