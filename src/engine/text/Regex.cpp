/*
 * Matches UTF-8 text with ICU by widening it to UTF-16, running the matcher there and narrowing
 * what comes back, with ICU's error status turned into an exception.
 */
#include "engine/text/Regex.h"

#include <unicode/regex.h>

#include <stdexcept>

namespace Ovlo::Regex {

namespace {

icu::UnicodeString Widen(std::string_view text) {
    return icu::UnicodeString::fromUTF8(text);
}

std::string Narrow(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

void Check(UErrorCode status, std::string_view pattern) {
    if (U_FAILURE(status)) {
        throw std::invalid_argument(std::string(pattern) + ": " + u_errorName(status));
    }
}

}  // namespace

std::optional<Match> Find(std::string_view text, std::string_view pattern, int start,
                          Options options) {
    // Cutting the text here lets "^" match at `start`, and the index found counts from there: "b"
    // sought in "abcb" from 2 gives 1.
    const icu::UnicodeString part(Widen(text), start);
    const unsigned flags = (options.ignoreCase ? UREGEX_CASE_INSENSITIVE : 0) |
                           (options.multiline ? UREGEX_MULTILINE : 0);
    UErrorCode status = U_ZERO_ERROR;
    // The matcher refers to its input and does not copy it, so `part` has to be a named object
    // that outlives it.
    icu::RegexMatcher matcher(Widen(pattern), part, flags, status);
    Check(status, pattern);
    if (!matcher.find(status)) {
        return std::nullopt;
    }
    Match match{matcher.start(status), {}};
    // `groupCount` leaves out the whole match, hence `<=`. A group that took no part gives an
    // empty string, which keeps the numbering.
    for (int group = 0; group <= matcher.groupCount(); ++group) {
        match.groups.push_back(Narrow(matcher.group(group, status)));
    }
    return match;
}

std::string Replace(std::string_view text, std::string_view pattern, std::string_view replacement) {
    const icu::UnicodeString whole = Widen(text);
    UErrorCode status = U_ZERO_ERROR;
    icu::RegexMatcher matcher(Widen(pattern), whole, 0, status);
    // ICU calls return at once on a failed status, so one check afterwards covers both steps.
    const icu::UnicodeString replaced = matcher.replaceAll(Widen(replacement), status);
    Check(status, pattern);
    return Narrow(replaced);
}

}  // namespace Ovlo::Regex
