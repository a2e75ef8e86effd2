#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "foundation/DateTime.h"

/// Trees whose leaves keep their exact C++ type, which `Value` forgets; an empty `any` is null.
/// With them go a few helpers for the names, paths and folders of tools that write such data.
namespace Ovlo::Data::Utility {

enum Kind {
    TYPE_ILIST,
    TYPE_IDICTIONARY,
    TYPE_BOOL,
    TYPE_BYTE,
    TYPE_SBYTE,
    TYPE_SHORT,
    TYPE_USHORT,
    TYPE_INT,
    TYPE_UINT,
    TYPE_LONG,
    TYPE_ULONG,
    TYPE_FLOAT,
    TYPE_DOUBLE,
    TYPE_STRING,
    TYPE_DATETIME,
    /// Anything else, and what a container of anything is declared to hold.
    TYPE_OBJECT
};

/// A kind with those of its elements. A list or a map without them is an open definition.
struct Type {
    Kind kind = TYPE_OBJECT;
    std::vector<Kind> arguments = {};
};

struct List {
    std::vector<std::any> items = {};
    Kind elementKind = TYPE_OBJECT;
};

struct Dictionary {
    /// Null when no text key reads so.
    const std::any* Find(std::string_view key) const;

    std::vector<std::pair<std::any, std::any>> entries = {};
    Kind keyKind = TYPE_STRING;
    Kind valueKind = TYPE_OBJECT;
};

template <class T>
std::vector<T> EmptyArray() {
    return {};
}

inline Dictionary NewDictionary() {
    return {};
}

/// Null for a missing key, and for a value of another kind.
const Dictionary* GetChildAsDict(const Dictionary& parent, std::string_view key);
const List* GetChildAsList(const Dictionary& parent, std::string_view key);

/// Nothing for a missing key or a null; throws for a value of another type.
template <class T>
std::optional<T> CastChildWith(const Dictionary& map, std::string_view key) {
    const std::any* child = map.Find(key);
    return child && child->has_value() ? std::optional(std::any_cast<T>(*child)) : std::nullopt;
}

// Kinds. Null has none, and neither null nor `TYPE_OBJECT` has a name.

std::optional<Kind> ResolveType(const std::any& value);
std::string_view GetTypeName(Kind kind);
std::string_view ResolveTypeName(const std::any& value);

bool IsListType(const Type& type);
bool IsDictionaryType(const Type& type);
/// Both throw unless the type is a list or a map, and gets as many arguments as that takes.
Type CreateGenericType(const Type& genericType, std::vector<Kind> typeArguments);
std::any CreateGenericInstance(const Type& genericType, std::vector<Kind> typeArguments);

/// A container's declared kinds; `TYPE_OBJECT` gives way to the one kind that it really holds.
std::vector<Kind> ResolveGenericArguments(const std::any& value);
std::optional<Kind> ResolveListType(const std::any& list);
std::pair<std::optional<Kind>, std::optional<Kind>> ResolveDictionryKeyValueType(
    const std::any& map);
std::optional<Kind> ResolveDictionryKeyType(const std::any& map);
std::optional<Kind> ResolveDictionryValueType(const std::any& map);

/// Converts a leaf by way of its text. On failure the result is null.
bool TryParse(const std::any& value, Kind kind, std::any& result);

// Texts, paths and folders.

/// "Hello big World" gives "helloBigWorld".
std::string ToCamelCase(std::string_view text);
/// "user_name" gives "UserName".
std::string ToPascalCase(std::string_view text);
/// "hELLO" gives "Hello".
std::string StartCapital(std::string_view text);
/// Takes `start` off the front and `end` off the back, where they stand there.
std::string TrimString(std::string_view text, std::string_view start, std::string_view end);
/// Takes the reading as it stands, whatever its time zone.
std::int64_t ConvertToUnixTime(DateTime dateTime);
std::string GetPathWithoutExtension(std::string_view path);
/// Copies all that is in the folder; nothing when there is no such folder.
void CopyDirectory(const std::string& source, const std::string& destination, bool overwrite);

}  // namespace Ovlo::Data::Utility
