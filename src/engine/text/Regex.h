#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Regular expressions over characters, not bytes. Positions count as `Utf16Length` does.
/// A pattern that is malformed throws `std::invalid_argument`.
namespace Ovlo::Regex {

struct Options {
    bool ignoreCase = false;
    /// "^" and "$" match at every line.
    bool multiline = false;
};

struct Match {
    int index = 0;
    /// The whole match, then what each bracket caught.
    std::vector<std::string> groups;
};

/// The first match in the part of the text that begins at `start`, as if that were all of it.
std::optional<Match> Find(std::string_view text, std::string_view pattern, int start = 0,
                          Options options = {});
/// Replaces every match; "$1" and "${name}" stand for what a bracket caught.
std::string Replace(std::string_view text, std::string_view pattern, std::string_view replacement);

}  // namespace Ovlo::Regex
