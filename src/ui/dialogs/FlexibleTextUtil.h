#pragma once

#include <string>

#include "engine/core/Files.h"
#include "foundation/Delegates.h"

namespace Ovlo {

/// The text and error dialogs in one call each. Without a window manager they do nothing.
namespace FlexibleTextUtil {

/// Which buttons a dialog shows: the positive one, the negative one, or both.
enum class ButtonType { OK = 1, NO = 2, YesNo = 3 };

constexpr bool HasFlag(ButtonType flag, ButtonType check) {
    return (int(flag) & int(check)) == int(check);
}

void Text(std::string title, std::string body, ButtonType type,
          NoParameterDel negativeDel = nullptr);

/// Its one button goes back to the title.
void TextError(std::string title, std::string body, int errorCode);
void TextError(std::string title, std::string body, int errorCode, NoParameterDel negativeDel);
void TextError(std::string title, std::string body, int errorCode, NoParameterDel positiveDel,
               NoParameterDel negativeDel);

/// Tells the player that their data could not be stored on the device: that it has no room, or
/// that it takes nothing. Its one button, with that label ("もどる" without one), runs
/// `negativeDel`.
void TextUnstored(Files::WriteFault fault, NoParameterDel negativeDel, std::string button = "");

/// The codes of service notices are no errors to report, so they become 0, which is not shown.
void ServiceSeriesErrorCheck(int& errorCode);

}  // namespace FlexibleTextUtil

using ButtonType = FlexibleTextUtil::ButtonType;

}  // namespace Ovlo
