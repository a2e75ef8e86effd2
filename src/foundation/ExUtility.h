#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "engine/text/Regex.h"
#include "engine/text/Strings.h"

namespace Ovlo {

class CanvasGroup;
class Label;

/// The small vocabulary that every screen uses. The sound and the widgets add theirs to it.
namespace ExUtility {

/// Stands for the player's name in what the characters say.
inline constexpr std::string_view KEY_REPLACE_USER = "##USER##";

/// An object or a component that has been destroyed is missing too, even while it is kept.
template <class Handle>
bool IsNull(const Handle& handle) {
    if constexpr (requires { handle->IsDestroyed(); }) {
        return !handle || handle->IsDestroyed();
    } else {
        return !handle;
    }
}

constexpr bool IsZero(int value) {
    return value == 0;
}

constexpr bool IsNotZero(int value) {
    return value != 0;
}

/// The server sends its flags as 0 or 1.
constexpr bool IsTrue(int flag) {
    return flag != 0;
}

constexpr int BoolNumber(bool flag) {
    return flag ? 1 : 0;
}

constexpr bool IsZeroOver(int value) {
    return value >= 0;
}

template <class Number>
constexpr bool IsZeroUnder(Number value) {
    return value <= 0;
}

/// Both ends are included.
template <class T>
constexpr bool IsBetween(const T& val, const T& fromValue, const T& toValue) {
    return val >= fromValue && val <= toValue;
}

/// Takes a list, or a pointer or an optional that may lack one.
template <class List>
bool IsNullOrEmpty(const List& list) {
    if constexpr (requires { list.empty(); }) {
        return list.empty();
    } else {
        return !list || list->empty();
    }
}

/// One of the first `maxCount` elements; the empty value when there is none to draw.
template <class T>
T RandomHit(const std::vector<T>& list, int maxCount) {
    const int count = std::min(maxCount, int(list.size()));
    return count > 0 ? list[Random::Range(0, count)] : T{};
}

template <class T>
T RandomHit(const std::vector<T>& list) {
    return RandomHit(list, int(list.size()));
}

template <class T>
void Swap(T& a, T& b) {
    std::swap(a, b);
}

template <class T>
void Swap(std::vector<T>& list, int i0, int i1) {
    std::swap(list.at(i0), list.at(i1));
}

/// Shuffles the first `count` elements among themselves.
template <class T>
void Shuffle(std::vector<T>& list, int count) {
    count = std::clamp(count, 0, int(list.size()));
    for (int i = count - 1; i >= 0; --i) {
        Swap(list, i, Random::Range(0, count));
    }
}

template <class T>
void Shuffle(std::vector<T>& list) {
    Shuffle(list, int(list.size()));
}

/// `format` is a style that `Format` knows, such as "D3".
template <class Sequence>
std::string ConcatWith(const Sequence& source, std::string_view separator,
                       std::string_view format = "") {
    const std::string hole = "{0:" + std::string(format) + "}";
    std::string text;
    std::string_view before;
    for (const auto& element : source) {
        text += std::exchange(before, separator);
        text += Format(hole, element);
    }
    return text;
}

template <class Sequence>
std::string CSVFormat(const Sequence& source) {
    return ConcatWith(source, ",");
}

/// The first match from position `start` on. Its position, too, is counted from `start`.
std::optional<Regex::Match> RegularExpression(std::string_view source, std::string_view reg,
                                              int start = 0, Regex::Options options = {});
/// -1 when there is no match.
int RegularExpression_Idx(std::string_view source, std::string_view reg, int start = 0,
                          Regex::Options options = {});
/// Replaces the keyword, which is a pattern, wherever it stands between blanks or tabs.
std::string WordsReplacement(std::string_view text, std::string_view checkKeyword,
                             std::string_view replaceKeyword);
/// Without a name, the text keeps its placeholder.
std::string ReplaceUserName(std::string_view origin, std::string_view userName);

// These do nothing when their first argument is missing.

void UISetText(const Ref<Label>& label, std::string text);
void EnableCanvasGroup(const Ref<CanvasGroup>& group, bool isEnable);
/// The children go at the end of the frame, but the parent is rid of them at once.
void DestoryChildren(const Ref<GameObject>& parent);
void DestroyImmediateChildren(const Ref<GameObject>& parent);

/// Stops the routine, if there is one, and empties the handle.
void StopRoutine(RoutineHandle& routine);

}  // namespace ExUtility

namespace ExMath {

constexpr float Saturate(float value) {
    return Clamp01(value);
}

}  // namespace ExMath

namespace RegexPattern {
inline constexpr std::string_view AtoZNumber = "[a-zA-Z0-9]";
}

/// The names of an enumeration's members, by their numbers.
template <DescribedEnum T>
struct EnumStringCache {
    /// Empty when no member has that value.
    static std::string EnumToString(int value) { return std::string(EnumName(T(value))); }
};

}  // namespace Ovlo
