/*
 * Sets the length, character type and pattern that the account input fields are checked against.
 */
#include "app/account/InputLimitations.h"

#include "foundation/ExUtility.h"

namespace Ovlo {

const UserNameLimitation UserNameLimitation::instance;
const TransferRegisterLimitation TransferRegisterLimitation::instance;

UserNameLimitation::UserNameLimitation() {
    // The field takes 10 but the hint promises 6. With an emoji counting twice, a name of two
    // letters and four emoji comes to 2 + 8 = 10 and still fits.
    betweenCharacterNum = {.min = 1, .max = 10};
    nameInputCharaMax = 6;
}

void UserNameLimitation::Limitation(InputFieldExtension& field) const {
    InputFieldLimitation::Limitation(field);
    ExUtility::UISetText(field.placeholder, Format("{0}文字まで入力可能です", nameInputCharaMax));
}

TransferRegisterLimitation::TransferRegisterLimitation() {
    contentType = InputField::ContentType::Alphanumeric;
    successPattern = RegexPattern::AtoZNumber;
    betweenCharacterNum = {.min = 8, .max = 16};
}

CryptUserIdLimitation::CryptUserIdLimitation() {
    contentType = InputField::ContentType::Alphanumeric;
    successPattern = RegexPattern::AtoZNumber;
    betweenCharacterNum = {.min = 1, .max = 16};
}

}  // namespace Ovlo
