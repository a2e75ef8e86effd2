#pragma once

#include <string>

#include "engine/widgets/InputField.h"
#include "foundation/Delegates.h"

namespace Ovlo {

/// A text input that judges its text each time editing ends.
class InputFieldExtension : public InputField {
public:
    /// In UTF-16 units.
    int minInputNum = 0;
    /// Gets the judgement and the text.
    ParametersDel<bool, std::string> OnEndEditListener;

    /// The text at the last end of editing, and its judgement.
    const std::string& InputValue() const { return inputValue; }
    bool IsSuccess() const { return isSuccess; }

    /// The text must contain a match of it; the empty pattern accepts all.
    void SuccessPatternChanged(std::string pattern) { successPattern = std::move(pattern); }
    void ChangeInputCryptUserId(std::string typed);

protected:
    void OnCreated() override;

private:
    std::string successPattern;
    std::string inputValue;
    bool isSuccess = false;

    OVLO_DESCRIBE(InputFieldExtension, (InputField), successPattern, minInputNum)
};

/// The rules for one kind of input. A window applies them to its field before use.
struct InputFieldLimitation {
    struct Between {
        int min = 0;
        /// 0 for no limit.
        int max = 0;
    };

    virtual ~InputFieldLimitation() = default;
    virtual void Limitation(InputFieldExtension& field) const;

    InputField::ContentType contentType = InputField::ContentType::Standard;
    std::string successPattern;
    Between betweenCharacterNum;
    /// The number that a rule's placeholder text tells the player.
    int nameInputCharaMax = 0;
};

}  // namespace Ovlo
