#pragma once

#include "ui/widgets/InputFieldExtension.h"

namespace Ovlo {

/// A name of any characters. The player is told of fewer than the field takes, since an emoji
/// counts twice.
struct UserNameLimitation : InputFieldLimitation {
    static const UserNameLimitation instance;

    UserNameLimitation();
    void Limitation(InputFieldExtension& field) const override;
};

/// A transfer password: 8 to 16 letters and digits.
struct TransferRegisterLimitation : InputFieldLimitation {
    static const TransferRegisterLimitation instance;

    TransferRegisterLimitation();
};

/// A user id: up to 16 letters and digits.
struct CryptUserIdLimitation : InputFieldLimitation {
    CryptUserIdLimitation();
};

}  // namespace Ovlo
