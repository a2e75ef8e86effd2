/*
 * Parses short texts strictly and reads whole files, with an empty optional for whatever does not
 * qualify.
 */
#include "service/support/Text.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace Ovlo::Server {

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starts with one piece, so an empty text gives one empty piece and "a..b" gives "a", "" and
    // "b".
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Rejects overflow, an empty text and anything left after the digits.
    if (result.ec != std::errc() || result.ptr != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<Version> ParseVersion(std::string_view text) {
    Version version;
    // Split keeps empty pieces, so "1..2" fails in ParseInt instead of passing as "1.2".
    for (const std::string& piece : Split(text, '.')) {
        const auto number = ParseInt(piece);
        if (!number || *number < 0) {
            return std::nullopt;
        }
        version.push_back(*number);
    }
    if (version.size() < 2 || version.size() > 4) {
        return std::nullopt;
    }
    return version;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code ignored;
    std::ifstream file;
    // The error code keeps a failed lookup from throwing. An empty file still yields an empty
    // string.
    if (std::filesystem::is_regular_file(path, ignored)) {
        file.open(path, std::ios::binary);
    }
    if (!file.is_open()) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

}  // namespace Ovlo::Server
