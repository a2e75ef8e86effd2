#pragma once

#include "foundation/Delegates.h"

/// Chooses the server before anything else is sent: the production one, or the review one while
/// this version of the game is not yet public.
namespace Ovlo::ServerSwitching {

/// Does nothing when the local player record cannot be loaded.
void Switch(NoParameterDel onSuccess);
/// Makes the current manager cover the screen with the loading icon during each request.
void SetBarrier();

}  // namespace Ovlo::ServerSwitching
