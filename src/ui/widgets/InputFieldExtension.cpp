/*
 * Judges the text when editing ends, by a pattern and a least length, and reports the result; a
 * limitation object copies its rules into the field beforehand.
 */
#include "ui/widgets/InputFieldExtension.h"

#include "engine/scene/ComponentType.h"
#include "foundation/ExUtility.h"

namespace Ovlo {

const RegisterComponents<InputFieldExtension> registered;

void InputFieldExtension::OnCreated() {
    onEndEdit.AddListener([this](std::string typed) { ChangeInputCryptUserId(std::move(typed)); });
}

void InputFieldExtension::ChangeInputCryptUserId(std::string typed) {
    const bool matches =
        successPattern.empty() || ExUtility::RegularExpression(typed, successPattern);
    // The length is in UTF-16 units, so a single 😀 already meets a minimum of 2.
    isSuccess = matches && Utf16Length(typed) >= minInputNum;
    // Stored before the listener runs, so that InputValue and IsSuccess agree with what it is
    // given.
    inputValue = std::move(typed);
    OnEndEditListener(isSuccess, inputValue);
}

void InputFieldLimitation::Limitation(InputFieldExtension& field) const {
    field.contentType = contentType;
    field.SuccessPatternChanged(successPattern);
    field.minInputNum = betweenCharacterNum.min;
    field.characterLimit = betweenCharacterNum.max;
}

}  // namespace Ovlo
