#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ovlo::Server {

/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);

std::optional<int> ParseInt(std::string_view text);

/// Two to four dotted numbers, "1.0.12". Versions compare as their lists of numbers do.
using Version = std::vector<int>;
std::optional<Version> ParseVersion(std::string_view text);

/// Nothing unless it is a readable, regular file.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

}  // namespace Ovlo::Server
