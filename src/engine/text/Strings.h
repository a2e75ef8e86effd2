#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/data/Value.h"

// Texts are UTF-8 throughout.

namespace Ovlo {

/// These three know ASCII letters and blanks only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string_view Trim(std::string_view text);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::vector<std::string> Split(std::string_view text, char separator);

/// Nothing unless the whole text is a number.
std::optional<std::int64_t> ParseInteger(std::string_view text);
std::optional<double> ParseReal(std::string_view text);

/// Whatever is not valid UTF-8 becomes the replacement mark.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
/// The length as phones count it: an emoji is two.
int Utf16Length(std::string_view text);

std::string FormatValues(std::string_view format, std::initializer_list<Value> arguments);

/// Fills the holes of a text: "{0}", "{0,5}", "{0:D3}", "{0:X2}", "{0:F1}", "{0:N0}", "{0:0.00}",
/// "{0:#,0}". Arguments are never searched for holes, and a hole without one stays as it is.
template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
    [[maybe_unused]] const auto convert = []<class T>(const T& argument) -> Value {
        if constexpr (std::is_enum_v<T>) {
            return int(argument);
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            return std::string(argument);
        } else {
            return argument;
        }
    };
    return FormatValues(format, {convert(arguments)...});
}

}  // namespace Ovlo
