/*
 * Edits one line of text, held as code points so that the caret counts whole ones. `ServeFocused`
 * passes the frame's events to the field in `focused`, whose handlers change the text, caret or
 * composition. `OnLayout` then writes the result into the label and measures the caret's place
 * from it. Typed and assigned text both go through `Insert`, which applies the content type and
 * the limit.
 */
#include "engine/widgets/InputField.h"

#include <cmath>
#include <utility>

#include "engine/core/Time.h"
#include "engine/device/Display.h"
#include "engine/graphics/Stage.h"
#include "engine/scene/ComponentType.h"
#include "engine/text/Strings.h"

namespace Ovlo {

const RegisterComponents<InputField> registered;

namespace {

// The one field being edited, if any; it goes together with that field's `isFocused`.
Ref<InputField> focused;

bool IsDigit(char32_t code) {
    return code >= U'0' && code <= U'9';
}

bool IsLetter(char32_t code) {
    return (code >= U'a' && code <= U'z') || (code >= U'A' && code <= U'Z');
}

}  // namespace

std::string InputField::Text() const {
    return EncodeUtf8(text);
}

void InputField::SetText(std::string_view next) {
    // Starting from an empty text lets `Insert` filter and limit the new one as if it were typed,
    // and leaves the caret at its end.
    const std::u32string before = std::exchange(text, {});
    caretIndex = 0;
    Insert(next);
    if (text != before) {
        onValueChanged.Invoke(Text());
    }
}

void InputField::Activate() {
    if (isFocused || !IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    if (focused) {
        // Must come before the lines below, because it clears `focused` and the text input area.
        focused->Deactivate();
    }
    focused = this;
    isFocused = true;
    caretIndex = text.size();
    Display::Get().SetTextInputArea(LocalToScreen(Owner()).Bounds(Owner().LocalRect()));
}

void InputField::Deactivate() {
    // Clearing the flag first makes a second call do nothing, even one from an `onEndEdit`
    // listener.
    if (!std::exchange(isFocused, false)) {
        return;
    }
    focused = nullptr;
    // What was still being converted is kept as if typed, within the same rules.
    Insert(EncodeUtf8(std::exchange(composition, {})));
    Display::Get().SetTextInputArea(std::nullopt);
    onEndEdit.Invoke(Text());
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Activate();
    const float x = (LocalToScreen(textComponent->Owner()).Inverse() * event.position).x;
    caretIndex = 0;
    // The caret goes to the nearer side of a character. With edges at 0, 20 and 40, a press at 25
    // passes the middle at 10 but not the one at 30, so the index is 1.
    while (caretIndex < text.size() && (OffsetOf(caretIndex) + OffsetOf(caretIndex + 1)) / 2 < x) {
        ++caretIndex;
    }
}

void InputField::OnDisabled() {
    Selectable::OnDisabled();
    Deactivate();
}

void InputField::ServeFocused() {
    for (const InputEvent& event : Input::Events()) {
        // Read anew for each event, as the one before may have ended the edit. The local copy
        // still names the field after `Handle` has cleared `focused`, so its change is reported.
        if (const Ref<InputField> field = focused) {
            const std::u32string before = field->text;
            field->Handle(event);
            if (field->text != before) {
                field->onValueChanged.Invoke(field->Text());
            }
        }
    }
}

void InputField::Handle(const InputEvent& event) {
    using Type = InputEvent::Type;
    if (event.type == Type::Text) {
        // Finished text takes the place of the composition.
        composition.clear();
        Insert(event.text);
    } else if (event.type == Type::Composition) {
        composition = DecodeUtf8(event.text);
    } else if (event.type == Type::KeyDown && composition.empty()) {
        // During a composition keys do not edit, or Backspace would erase finished text.
        HandleKey(event.key);
    } else if (event.type == Type::PointerDown &&
               !LocalToScreen(Owner()).Bounds(Owner().LocalRect()).Contains(event.position)) {
        Deactivate();
    }
    // Also consumes keys that the field ignores, and the one that has just ended the edit.
    if (event.type == Type::KeyDown) {
        Input::ConsumeKey(event.key);
    }
}

void InputField::HandleKey(Key key) {
    if (key == Key::Enter || key == Key::KeypadEnter || key == Key::Escape) {
        Deactivate();
    } else if (key == Key::Backspace && caretIndex > 0) {
        text.erase(--caretIndex, 1);
    } else if (key == Key::Delete) {
        // At the end of the text this erases nothing, which `erase` allows.
        text.erase(caretIndex, 1);
    } else if (key == Key::Left && caretIndex > 0) {
        --caretIndex;
    } else if (key == Key::Right && caretIndex < text.size()) {
        ++caretIndex;
    } else if (key == Key::Home || key == Key::End) {
        caretIndex = key == Key::Home ? 0 : text.size();
    }
}

void InputField::Insert(std::string_view typed) {
    int length = Utf16Length(Text());
    for (const char32_t code : DecodeUtf8(typed)) {
        if (!Accepts(code)) {
            continue;
        }
        length += code > 0xFFFF ? 2 : 1;
        // With a limit of 5 and 4 units used, a character above 0xFFFF would make 6. The rest is
        // dropped with it, so no later, shorter character slips in.
        if (characterLimit > 0 && length > characterLimit) {
            return;
        }
        text.insert(caretIndex++, 1, code);
    }
}

bool InputField::Accepts(char32_t code) const {
    if (contentType == ContentType::IntegerNumber) {
        // A minus is taken only at the front, and not before another.
        return IsDigit(code) || (code == U'-' && caretIndex == 0 && !text.starts_with(U'-'));
    }
    if (contentType == ContentType::Alphanumeric) {
        return IsDigit(code) || IsLetter(code);
    }
    // Control characters such as tabs and line breaks are refused.
    return code >= U' ' && code != U'\x7F';
}

float InputField::OffsetOf(std::size_t index) const {
    const auto& placed = textComponent->Layout().characters;
    const float origin = textComponent->BlockOrigin().x;
    // An index past the last character gives that character's right edge.
    if (index < placed.size()) {
        return origin + placed[index].pen.x;
    }
    return placed.empty() ? origin : origin + placed.back().pen.x + placed.back().advance;
}

void InputField::OnLayout() {
    std::u32string shown =
        contentType == ContentType::Password ? std::u32string(text.size(), U'*') : text;
    // The composition is now part of `shown`, so the placeholder stays hidden for it too. One star
    // for each code point keeps the indices of a password valid.
    textComponent->text = EncodeUtf8(shown.insert(caretIndex, composition));
    // Typed tags must show as they are, or the indices would no longer match the characters.
    textComponent->richText = textComponent->wrap = false;
    if (placeholder) {
        placeholder->SetActive(shown.empty() && !isFocused);
    }
    caret->SetActive(isFocused && std::fmod(Time::GameTime(), 1) < 0.6);
    underline->SetActive(!composition.empty());
    if (isFocused) {
        // Measured after the label got its new text. The caret stands behind the composition, and
        // the underline is centred between its ends.
        const float from = OffsetOf(caretIndex);
        const float to = OffsetOf(caretIndex + composition.size());
        caret->anchoredPosition.x = to;
        underline->anchoredPosition.x = (from + to) / 2;
        underline->sizeDelta.x = to - from;
    }
}

}  // namespace Ovlo
