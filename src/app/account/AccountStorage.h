#pragma once

#include "foundation/Delegates.h"

namespace Ovlo {

/// Keeps an account that the server gives this device on its disk. The server knows the device
/// only by its id, so a registration or a transfer that the device could not keep would leave the
/// account on the server, out of reach, and the next start would register a stranger.
namespace AccountStorage {

/// Before a registration or a transfer: whether the player's record, with its device id and a note
/// that it asks for an account, is on the disk, and there is room for it once it holds the
/// account. If not, the player is told why, and `onClose` runs when they close the dialog.
bool IsReady(NoParameterDel onClose);

/// After one: `then`, once the record is on the disk. Until it is, the player is told why and
/// tries again with the dialog's button; the game goes no further.
void Keep(NoParameterDel then);

}  // namespace AccountStorage

}  // namespace Ovlo
