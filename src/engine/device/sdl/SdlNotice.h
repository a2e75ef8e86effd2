#pragma once

#include <string>

namespace Ovlo {

/// A small window with one message and a button that closes it, for what the player must hear
/// before the game itself can open. It is drawn with the game's own font, which has every kana that
/// the desktop's might lack.
namespace SdlNotice {

/// Waits until the player closes it: with its button, Enter, Escape or the window's own close.
/// False, at once, when there is no display, or the font cannot be read.
bool Show(const std::string& title, const std::string& message, const std::string& fontPath);

}  // namespace SdlNotice

}  // namespace Ovlo
