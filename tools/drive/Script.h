#pragma once

#include <string>
#include <vector>

namespace Ovlo::Drive {

/// One line of a script: a command and its words.
struct Line {
    /// "file:number", for messages.
    std::string place;
    std::string text;
    std::string command;
    /// A quoted word keeps its quotes, since they make it a text rather than a name.
    std::vector<std::string> words;

    /// These throw when the word is missing, or is not what is asked for.
    const std::string& Word(std::size_t index) const;
    std::string Unquoted(std::size_t index) const;
    double Number(std::size_t index) const;
    /// The text from that word to the end of the line, as written; empty when there is none.
    std::string Rest(std::size_t index) const;
};

/// The lines of a script with its includes spliced in. "-" is the standard input.
std::vector<Line> ReadScript(const std::string& path);

}  // namespace Ovlo::Drive
