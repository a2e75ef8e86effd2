/*
 * Describes values held in `std::any` by kind, converts them between kinds by way of text, and
 * adds helpers for names, paths and times. One table ties each kind to its C++ type, its name and,
 * for leaves, a printer and a parser. `ResolveType` searches it by type and `FindKind` by kind,
 * and the other lookups rest on these two. Lists and dictionaries declare the kinds of their
 * contents, which are narrowed from the elements actually held when the declaration says only
 * `TYPE_OBJECT`.
 */
#include "foundation/library/DataUtility.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <stdexcept>

#include "engine/text/Regex.h"
#include "engine/text/Strings.h"
#include "foundation/Helper.h"

namespace Ovlo::Data::Utility {

namespace {

// `T` must be exactly the type held, or `any_cast` throws. `TextOf` ensures this by finding the
// printer through the value's own type.
template <class T>
std::string Print(const std::any& value) {
    if constexpr (std::is_same_v<T, DateTime>) {
        return std::any_cast<T>(value).ToString();
    } else if constexpr (std::is_same_v<T, bool>) {
        return std::any_cast<T>(value) ? "True" : "False";
    } else {
        // fmt writes the 8-bit integers as numbers, not as characters.
        return fmt::format("{}", std::any_cast<T>(value));
    }
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    if constexpr (std::is_same_v<T, std::string>) {
        return std::string(text);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return DateTime::TryParse(text);
    } else if constexpr (std::is_same_v<T, bool>) {
        // Case and outer blanks do not matter, so the "True" that `Print` writes reads back. Other
        // words, "1" among them, give nothing.
        const std::string word = ToLower(Trim(text));
        return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
    } else {
        return Helper::ParseNumber<T>(text);
    }
}

/// A kind that a type of its own stands for. Only leaves have a text.
struct KindInfo {
    Kind kind;
    std::string_view name;
    const std::type_info& type;
    // Null for lists and dictionaries, as is `parse`, so both are tested before a call.
    std::string (*print)(const std::any&) = nullptr;
    std::any (*parse)(std::string_view) = nullptr;
};

// Builds the table row for a leaf. Its parser reports failure as an empty `any`, which `TryParse`
// then recognises by `has_value`.
template <class T>
KindInfo Leaf(Kind kind, std::string_view name) {
    return {kind, name, typeid(T), &Print<T>, [](std::string_view text) {
                const std::optional<T> parsed = Parse<T>(text);
                return parsed ? std::any(*parsed) : std::any();
            }};
}

// A type missing here resolves to `TYPE_OBJECT`, which has no row itself and therefore no name and
// no parser.
const KindInfo KINDS[] = {{TYPE_ILIST, "List", typeid(List)},
                          {TYPE_IDICTIONARY, "Dictionary", typeid(Dictionary)},
                          Leaf<bool>(TYPE_BOOL, "bool"),
                          Leaf<std::uint8_t>(TYPE_BYTE, "byte"),
                          Leaf<std::int8_t>(TYPE_SBYTE, "sbyte"),
                          Leaf<std::int16_t>(TYPE_SHORT, "short"),
                          Leaf<std::uint16_t>(TYPE_USHORT, "ushort"),
                          Leaf<std::int32_t>(TYPE_INT, "int"),
                          Leaf<std::uint32_t>(TYPE_UINT, "uint"),
                          Leaf<std::int64_t>(TYPE_LONG, "long"),
                          Leaf<std::uint64_t>(TYPE_ULONG, "ulong"),
                          Leaf<float>(TYPE_FLOAT, "float"),
                          Leaf<double>(TYPE_DOUBLE, "double"),
                          Leaf<std::string>(TYPE_STRING, "string"),
                          Leaf<DateTime>(TYPE_DATETIME, "DateTime")};

const KindInfo* FindKind(Kind kind) {
    const auto found = std::ranges::find(KINDS, kind, &KindInfo::kind);
    return found == std::end(KINDS) ? nullptr : found;
}

// Lists, dictionaries and unlisted types have no printer and give the name of their C++ type
// instead.
std::string TextOf(const std::any& value) {
    const KindInfo* info = FindKind(ResolveType(value).value_or(TYPE_OBJECT));
    return info && info->print ? info->print(value) : Helper::GetTypeName(value.type());
}

// Narrows a declared `TYPE_OBJECT` to the one kind that the elements share. Empty and unlisted
// values are left out of account: two ints and an empty value give `TYPE_INT`, while an int and a
// string leave `TYPE_OBJECT`. A more exact declaration is kept whatever the elements are.
template <class Elements, class Part = std::identity>
Kind Refine(Kind declared, const Elements& elements, Part part = {}) {
    std::set<Kind> kinds;
    for (const auto& element : elements) {
        kinds.insert(ResolveType(std::invoke(part, element)).value_or(TYPE_OBJECT));
    }
    kinds.erase(TYPE_OBJECT);
    return declared == TYPE_OBJECT && kinds.size() == 1 ? *kinds.begin() : declared;
}

// Changes the first character only; the rest keeps its case.
std::string Capitalize(std::string_view word) {
    return word.empty() ? "" : ToUpper(word.substr(0, 1)).append(word.substr(1));
}

}  // namespace

// Goes through the entries in order and returns the first match. Keys that are not strings are
// passed over. The pointer leads into the dictionary itself, so it lasts no longer than the entry
// does.
const std::any* Dictionary::Find(std::string_view key) const {
    for (const auto& [each, value] : entries) {
        if (const auto* text = std::any_cast<std::string>(&each); text && *text == key) {
            return &value;
        }
    }
    return nullptr;
}

const Dictionary* GetChildAsDict(const Dictionary& parent, std::string_view key) {
    // The pointer form of `any_cast` gives null both for a missing key and for a value of another
    // type, and does not throw.
    return std::any_cast<Dictionary>(parent.Find(key));
}

const List* GetChildAsList(const Dictionary& parent, std::string_view key) {
    return std::any_cast<List>(parent.Find(key));
}

std::optional<Kind> ResolveType(const std::any& value) {
    for (const KindInfo& info : KINDS) {
        if (info.type == value.type()) {
            return info.kind;
        }
    }
    // An empty `any` has no kind at all, which differs from a value of an unlisted type.
    return value.has_value() ? std::optional(TYPE_OBJECT) : std::nullopt;
}

std::string_view GetTypeName(Kind kind) {
    const KindInfo* info = FindKind(kind);
    return info ? info->name : "";
}

std::string_view ResolveTypeName(const std::any& value) {
    return GetTypeName(ResolveType(value).value_or(TYPE_OBJECT));
}

bool IsListType(const Type& type) {
    return type.kind == TYPE_ILIST;
}

bool IsDictionaryType(const Type& type) {
    return type.kind == TYPE_IDICTIONARY;
}

Type CreateGenericType(const Type& genericType, std::vector<Kind> typeArguments) {
    if (!IsListType(genericType) && !IsDictionaryType(genericType)) {
        throw std::invalid_argument("ジェネリック型以外は生成できません。");
    }
    // A list takes the kind of its elements; a dictionary takes that of its keys and then that of
    // its values.
    if (std::ssize(typeArguments) != (IsListType(genericType) ? 1 : 2)) {
        throw std::out_of_range("型パラメータの数が異なります。");
    }
    return {genericType.kind, std::move(typeArguments)};
}

std::any CreateGenericInstance(const Type& genericType, std::vector<Kind> typeArguments) {
    // One that already has its arguments is as little a definition as a leaf is.
    const Type definition = genericType.arguments.empty() ? genericType : Type();
    const Type type = CreateGenericType(definition, std::move(typeArguments));
    if (IsListType(type)) {
        return List{.elementKind = type.arguments.front()};
    }
    return Dictionary{.keyKind = type.arguments.front(), .valueKind = type.arguments.back()};
}

// Gives one kind for a list, key and value kinds for a dictionary, and nothing for other values.
// The callers below tell these cases apart by the number of kinds.
std::vector<Kind> ResolveGenericArguments(const std::any& value) {
    if (const List* list = std::any_cast<List>(&value)) {
        return {Refine(list->elementKind, list->items)};
    }
    if (const Dictionary* map = std::any_cast<Dictionary>(&value)) {
        using Entry = std::pair<std::any, std::any>;
        return {Refine(map->keyKind, map->entries, &Entry::first),
                Refine(map->valueKind, map->entries, &Entry::second)};
    }
    return {};
}

std::optional<Kind> ResolveListType(const std::any& list) {
    const std::vector<Kind> kinds = ResolveGenericArguments(list);
    return kinds.empty() ? std::nullopt : std::optional(kinds.front());
}

std::pair<std::optional<Kind>, std::optional<Kind>> ResolveDictionryKeyValueType(
    const std::any& map) {
    const std::vector<Kind> kinds = ResolveGenericArguments(map);
    // A list's single kind is no pair, so both halves stay empty for it.
    if (kinds.size() < 2) {
        return {};
    }
    return {kinds[0], kinds[1]};
}

std::optional<Kind> ResolveDictionryKeyType(const std::any& map) {
    return ResolveDictionryKeyValueType(map).first;
}

std::optional<Kind> ResolveDictionryValueType(const std::any& map) {
    return ResolveDictionryKeyValueType(map).second;
}

// On failure `result` is left empty, so no earlier content survives.
bool TryParse(const std::any& value, Kind kind, std::any& result) {
    const KindInfo* wanted = FindKind(kind);
    if (!wanted || !wanted->parse || !value.has_value()) {
        result.reset();
    } else {
        // A value already of the wanted type is copied as it is. Others go through their text: an
        // int 5 becomes the string "5", and a list asked for as a string gives its type name.
        result = value.type() == wanted->type ? value : wanted->parse(TextOf(value));
    }
    return result.has_value();
}

std::string ToCamelCase(std::string_view text) {
    if (Utf16Length(text) < 2) {
        return std::string(text);
    }
    std::string name;
    for (const std::string& word : Split(Regex::Replace(text, R"(\s+)", " "), ' ')) {
        // "HELLO big world" becomes "helloBigWorld". Testing the name built so far, not the word's
        // index, keeps the first word in lower case even after leading blanks.
        name += name.empty() ? ToLower(word) : Capitalize(word);
    }
    return name;
}

// Splits at underscores and keeps the case inside each word: "user_ID" becomes "UserID".
std::string ToPascalCase(std::string_view text) {
    if (Utf16Length(text) < 2) {
        return ToUpper(text);
    }
    std::string name;
    for (const std::string& word : Split(text, '_')) {
        name += Capitalize(word);
    }
    return name;
}

std::string StartCapital(std::string_view text) {
    return Capitalize(ToLower(text));
}

std::string TrimString(std::string_view text, std::string_view start, std::string_view end) {
    text.remove_prefix(text.starts_with(start) ? start.size() : 0);
    // Looks at what is left once the start is gone, so an overlap is not removed twice: "aba"
    // without "ab" and "ba" leaves "a". One occurrence at most goes from each end.
    text.remove_suffix(text.ends_with(end) ? end.size() : 0);
    return std::string(text);
}

std::int64_t ConvertToUnixTime(DateTime dateTime) {
    // Parts of a second are cut towards zero, so 1.5 s before the epoch gives -1.
    return (dateTime - DateTime::UnixEpoch()).ticks / TimeSpan::SECOND;
}

std::string GetPathWithoutExtension(std::string_view path) {
    // Searching for either sign finds whether the last dot belongs to the file name. "a.b/file"
    // ends its search at the slash and stays whole; "a/b.txt" becomes "a/b".
    const std::size_t last = path.find_last_of("./");
    return std::string(last != path.npos && path[last] == '.' ? path.substr(0, last) : path);
}

void CopyDirectory(const std::string& source, const std::string& destination, bool overwrite) {
    namespace fs = std::filesystem;
    if (!fs::is_directory(source)) {
        return;
    }
    // The copy makes the destination folder but not the folders above it. Making the path absolute
    // first gives even a bare name a parent.
    fs::create_directories(fs::absolute(destination).parent_path());
    const auto existing =
        overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::skip_existing;
    // Folders are merged: files found only in the destination stay. Without `overwrite`, files
    // present in both keep the destination's content. Errors are thrown as `filesystem_error`,
    // after which part of the copy may already be in place.
    fs::copy(source, destination, fs::copy_options::recursive | existing);
}

}  // namespace Ovlo::Data::Utility
