#pragma once

#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace Ovlo {

/// One line of text to type in. A press begins the edit; Enter, the back key or a press elsewhere
/// ends it. What an input method is still converting shows, underlined, at the caret.
class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType { Standard, IntegerNumber, Alphanumeric, Password };
    OVLO_DESCRIBE_NESTED_ENUM(ContentType, Standard, IntegerNumber, Alphanumeric, Password)

    ContentType contentType = ContentType::Standard;
    /// In UTF-16 units; 0 for no limit.
    int characterLimit = 0;
    Ref<Label> textComponent;
    OptionalRef<Label> placeholder;
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    std::string Text() const;
    /// Keeps what could have been typed of it.
    void SetText(std::string_view next);

    bool IsFocused() const { return isFocused; }
    void Activate();
    void Deactivate();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent&) override {}

protected:
    void OnDisabled() override;
    void OnLayout() override;

private:
    friend class EventSystem;

    /// The field that is being edited hears of the frame's input before anybody else.
    static void ServeFocused();

    void Handle(const InputEvent& event);
    void HandleKey(Key key);
    void Insert(std::string_view typed);
    bool Accepts(char32_t code) const;
    float OffsetOf(std::size_t index) const;

    std::u32string text;
    std::u32string composition;
    std::size_t caretIndex = 0;
    bool isFocused = false;
    /// Both are children of `textComponent`, anchored at its centre.
    Ref<GameObject> caret;
    Ref<GameObject> underline;

    OVLO_DESCRIBE(InputField, (Selectable), contentType, characterLimit, textComponent, placeholder,
                  caret, underline, onValueChanged, onEndEdit)
};

}  // namespace Ovlo
