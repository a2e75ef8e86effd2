/*
 * Converts, searches, parses and formats UTF-8 text. `FormatValues` walks a format and gives each
 * hole to `Fill`, which picks the argument, has `FormatNumber` apply a style to numbers and pads
 * the result; `Decimal` writes numbers with a fixed count of decimals. A hole that cannot be
 * filled comes back empty-handed and is copied as text, so a bad format raises no error here.
 */
#include "engine/text/Strings.h"

#include <fmt/core.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Ovlo {

namespace {

constexpr std::string_view BLANKS = " \t\r\n\f\v";
// Keeps a format such as "{0:D5000}" from asking for a huge text; it gets 99 digits.
constexpr int MAX_WIDTH = 99;

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    T number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // `from_chars` takes no leading blank or "+", ignores the locale and reports overflow as an
    // error. It stops quietly at the first foreign character, so "12a" is caught only by comparing
    // `stop`.
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return number;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result) {
        // Bytes of longer UTF-8 sequences lie outside ASCII, so they pass through unchanged.
        if (c >= from && c < from + 26) {
            c = char(c - from + to);
        }
    }
    return result;
}

int Width(std::string_view digits, int fallback) {
    // The clamp works on 64 bits, before the value is narrowed to `int`. Negative widths survive,
    // as `Fill` uses them to align left.
    return int(
        std::clamp<std::int64_t>(ParseInteger(digits).value_or(fallback), -MAX_WIDTH, MAX_WIDTH));
}

// Works on the magnitude and adds the sign last, so that it disturbs neither zero padding nor
// grouping. With two decimals and grouping, -1234567.891 becomes 1234567.89, then "1,234,567.89",
// then gets its minus. Halves round away from zero, and what rounds to zero has no sign.
std::string Decimal(double number, int wholeDigits, int decimals, bool isGrouped) {
    const double unit = std::pow(10, decimals);
    const double rounded = std::round(std::abs(number) * unit) / unit;
    // The width given to fmt covers the point and the decimals too: three whole digits and two
    // decimals make 6, as in "001.50".
    const int width = wholeDigits + (decimals > 0 ? decimals + 1 : 0);
    std::string digits = fmt::format("{:0{}.{}f}", rounded, width, decimals);
    // Without decimals there is no point, and the end of the digits takes its place.
    const int point = int(std::min(digits.find('.'), digits.size()));
    for (int at = point - 3; isGrouped && at > 0; at -= 3) {
        digits.insert(at, ",");
    }
    return number < 0 && rounded != 0 ? "-" + digits : digits;
}

// `style` must not be empty, which `Fill` sees to.
std::string FormatNumber(const Value& number, std::string_view style) {
    const auto digits = [&](int fallback) { return std::max(0, Width(style.substr(1), fallback)); };
    switch (style[0]) {
    case 'D':
    case 'd':
        return fmt::format("{:0{}}", number.AsInteger(),
                           std::max(1, digits(1)) + (number.AsInteger() < 0));
    case 'X':
        return fmt::format("{:0{}X}", number.AsInteger(), std::max(1, digits(1)));
    case 'x':
        return fmt::format("{:0{}x}", number.AsInteger(), std::max(1, digits(1)));
    case 'F':
    case 'f':
        return Decimal(number.AsReal(), 1, digits(2), false);
    case 'N':
    case 'n':
        return Decimal(number.AsReal(), 1, digits(2), true);
    default:
        break;
    }
    // Any other style is a pattern of which only zeros, the point and commas count. "0.00" asks
    // for one whole digit and two decimals; "#,0" groups, so 1234 becomes "1,234".
    const std::size_t point = std::min(style.find('.'), style.size());
    const auto zeros = [](std::string_view part) { return int(std::ranges::count(part, '0')); };
    return Decimal(number.AsReal(), std::max(1, zeros(style.substr(0, point))),
                   zeros(style.substr(point)), style.find(',') != style.npos);
}

/// `hole` is what stands between the braces.
std::optional<std::string> Fill(std::string_view hole, std::initializer_list<Value> arguments) {
    const std::size_t colon = std::min(hole.find(':'), hole.size());
    // A comma behind the colon belongs to the style, so "0:#,0" has no width.
    const std::size_t comma = std::min(hole.find(','), colon);
    const std::int64_t index = ParseInteger(hole.substr(0, comma)).value_or(-1);
    if (index < 0 || index >= std::ssize(arguments)) {
        return std::nullopt;
    }
    const Value& argument = arguments.begin()[index];
    std::string text = argument.ToText();
    if (argument.IsNumber() && colon + 1 < hole.size()) {
        text = FormatNumber(argument, hole.substr(colon + 1));
    } else if (argument.GetType() == Value::Type::Real) {
        text = fmt::format("{:.7g}", argument.AsReal());
    }
    const int width = comma < colon ? Width(Trim(hole.substr(comma + 1, colon - comma - 1)), 0) : 0;
    // A positive width pads on the left and a negative one on the right: 42 in "{0,5}" gets three
    // blanks before it. Longer text is never cut.
    const std::string padding(std::max(0, std::abs(width) - Utf16Length(text)), ' ');
    return width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

// The result points into `text` and is valid only as long as that is.
std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == text.npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 for ever, so it replaces nothing. Text put in is not
    // searched again.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t at; (at = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    // The rest is added even when empty, so there is always at least one piece: "a,,b," gives "a",
    // "", "b" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
    return ParseWhole<std::int64_t>(text);
}

std::optional<double> ParseReal(std::string_view text) {
    const std::optional<double> number = ParseWhole<double>(text);
    // `from_chars` also reads "inf" and "nan", which are turned away here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    for (std::size_t at = 0; at < text.size();) {
        UChar32 code = 0;
        U8_NEXT_OR_FFFD(bytes, at, text.size(), code);
        result.push_back(char32_t(code));
    }
    return result;
}

std::string EncodeUtf8(std::u32string_view text) {
    // The macro below writes without checking for space, so there is room for the longest sequence
    // per character; the surplus is cut off afterwards. The codes have to be valid code points.
    std::string result(text.size() * U8_MAX_LENGTH, '\0');
    std::size_t length = 0;
    for (const char32_t code : text) {
        U8_APPEND_UNSAFE(result, length, code);
    }
    result.resize(length);
    return result;
}

int Utf16Length(std::string_view text) {
    int length = 0;
    for (const char32_t code : DecodeUtf8(text)) {
        length += U16_LENGTH(code);
    }
    return length;
}

std::string FormatValues(std::string_view format, std::initializer_list<Value> arguments) {
    std::string result;
    while (!format.empty()) {
        // Doubled braces are looked for first and yield one: "{{0}}" gives "{0}", unfilled.
        const bool isDoubled = format.starts_with("{{") || format.starts_with("}}");
        const std::size_t close = format[0] == '{' && !isDoubled ? format.find('}') : format.npos;
        const auto filled =
            close == format.npos ? std::nullopt : Fill(format.substr(1, close - 1), arguments);
        if (filled) {
            result += *filled;
            format.remove_prefix(close + 1);
        } else {
            result += format[0];
            format.remove_prefix(isDoubled ? 2 : 1);
        }
    }
    return result;
}

}  // namespace Ovlo
