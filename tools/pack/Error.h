#pragma once

#include <stdexcept>
#include <string>

namespace Ovlo::Pack {

/// A place in a source file; line 0 is the file as a whole.
struct Origin {
    std::string file;
    int line = 0;
};

/// Something wrong with a source, told as "file:line: problem".
struct Error : std::runtime_error {
    Error(const Origin& origin, const std::string& problem)
        : runtime_error("assets/" + origin.file + ":" + std::to_string(std::max(origin.line, 1)) +
                        ": " + problem) {}
};

}  // namespace Ovlo::Pack
