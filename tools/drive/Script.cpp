/*
 * Turns script text into a flat list of commands. Append cuts each line into words with TakeWord
 * and calls itself where a line includes another script, so the list comes out in playing order.
 * The accessors of Line check and convert words only when asked, and report a bad one as a
 * Failure.
 */
#include "drive/Script.h"

#include <filesystem>

#include "drive/Failure.h"
#include "engine/core/Files.h"
#include "engine/text/Strings.h"

namespace Ovlo::Drive {

namespace {

constexpr int DEEPEST_INCLUDE = 16;

// Cuts the first word off text and leaves the rest trimmed. A space between quotes does not end a
// word: "a b" c gives "a b" with its quotes, and leaves c.
std::string TakeWord(std::string_view& text) {
    std::size_t end = 0;
    for (bool isQuoted = false; end < text.size() && (isQuoted || text[end] != ' '); ++end) {
        isQuoted ^= text[end] == '"';
    }
    const std::string word(text.substr(0, end));
    text = Trim(text.substr(end));
    return word;
}

void Append(std::vector<Line>& lines, const std::string& path, int depth) {
    const std::optional<std::string> script = Files::Read(path == "-" ? "/dev/stdin" : path);
    // The outermost script has depth 0, so 16 nested includes pass and a 17th throws, which also
    // ends a script that includes itself.
    if (!script || depth > DEEPEST_INCLUDE) {
        throw Failure("cannot read the script " + path);
    }
    int number = 0;
    for (const std::string& written : Split(*script, '\n')) {
        ++number;
        std::string_view rest = Trim(written);
        if (rest.empty() || rest.starts_with('#')) {
            continue;
        }
        // Braces evaluate from left to right, so the whole text is copied before TakeWord cuts the
        // command off.
        Line line{Format("{0}:{1}", path, number), std::string(rest), TakeWord(rest), {}};
        while (!rest.empty()) {
            line.words.push_back(TakeWord(rest));
        }
        if (line.command == "include") {
            // Relative to the folder of the including script, or to the working directory for
            // standard input.
            Append(lines, std::filesystem::path(path).parent_path() / line.Unquoted(0), depth + 1);
        } else {
            lines.push_back(std::move(line));
        }
    }
}

}  // namespace

const std::string& Line::Word(std::size_t index) const {
    if (index >= words.size()) {
        throw Failure(Format("{0} needs {1} words after it", command, index + 1));
    }
    return words[index];
}

std::string Line::Unquoted(std::size_t index) const {
    const std::string& word = Word(index);
    const bool isQuoted = word.size() >= 2 && word.starts_with('"') && word.ends_with('"');
    return isQuoted ? word.substr(1, word.size() - 2) : word;
}

double Line::Number(std::size_t index) const {
    const std::optional<double> number = ParseReal(Word(index));
    if (!number) {
        throw Failure(Word(index) + " is not a number");
    }
    return *number;
}

// The text still begins with the command, so index + 1 words go: for "say a b", Rest(1) drops say
// and a.
std::string Line::Rest(std::size_t index) const {
    std::string_view rest = text;
    for (std::size_t skipped = 0; skipped <= index; ++skipped) {
        TakeWord(rest);
    }
    return std::string(rest);
}

std::vector<Line> ReadScript(const std::string& path) {
    std::vector<Line> lines;
    Append(lines, path, 0);
    return lines;
}

}  // namespace Ovlo::Drive
