/*
 * Wraps pattern search, text replacement and common widget and object operations.
 * RegularExpression_Idx reduces the result of RegularExpression to a position, and the widget and
 * child functions test their handles before touching them.
 */
#include "foundation/ExUtility.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"

namespace Ovlo::ExUtility {

std::optional<Regex::Match> RegularExpression(std::string_view source, std::string_view reg,
                                              int start, Regex::Options options) {
    return Regex::Find(source, reg, start, options);
}

int RegularExpression_Idx(std::string_view source, std::string_view reg, int start,
                          Regex::Options options) {
    const std::optional<Regex::Match> match = RegularExpression(source, reg, start, options);
    return match ? match->index : -1;
}

std::string WordsReplacement(std::string_view text, std::string_view checkKeyword,
                             std::string_view replaceKeyword) {
    // An empty pattern would match between two neighbouring blanks and insert the replacement
    // there.
    if (checkKeyword.empty()) {
        return std::string(text);
    }
    // The blanks are named: by number, a keyword's own groups or leading digits would confuse them.
    return Regex::Replace(text, Format("(?<left> |\t){0}(?<right> |\t)", checkKeyword),
                          Format("${left}{0}${right}", replaceKeyword));
}

std::string ReplaceUserName(std::string_view origin, std::string_view userName) {
    return userName.empty() ? std::string(origin) : ReplaceAll(origin, KEY_REPLACE_USER, userName);
}

void UISetText(const Ref<Label>& label, std::string text) {
    if (label) {
        label->text = std::move(text);
    }
}

void EnableCanvasGroup(const Ref<CanvasGroup>& group, bool isEnable) {
    if (group) {
        // The object stays active; the group only turns invisible and lets touches through.
        group->alpha = isEnable ? 1 : 0;
        group->blocksRaycasts = isEnable;
    }
}

void DestoryChildren(const Ref<GameObject>& parent) {
    while (parent && parent->ChildCount() > 0) {
        const Ref<GameObject> last = parent->Child(parent->ChildCount() - 1);
        // Destroy takes effect later, so detaching is what lowers the child count and lets the
        // loop end.
        last->SetParent(nullptr);
        last->Destroy();
    }
}

void DestroyImmediateChildren(const Ref<GameObject>& parent) {
    // Going backwards keeps the remaining indexes valid as children vanish; a missing parent
    // starts at -1 and skips the loop.
    for (int i = parent ? parent->ChildCount() - 1 : -1; i >= 0; --i) {
        if (const Ref<GameObject> child = parent->Child(i)) {
            child->DestroyImmediate();
        }
    }
}

void StopRoutine(RoutineHandle& routine) {
    // The handle is emptied before Stop runs, so code reached from Stop already finds it empty.
    std::exchange(routine, {}).Stop();
}

}  // namespace Ovlo::ExUtility
