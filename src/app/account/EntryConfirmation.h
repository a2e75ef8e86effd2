#pragma once

#include <memory>
#include <string>

namespace Ovlo {

class ApiPackBase;
class WindowBase;

/// Sets an entry window of the tutorial aside, and asks the question before the pack is sent. A No,
/// or the server's refusal, brings the window back as the player left it. On success the pack's own
/// callback clears the stand-by stack: the tutorial goes on once the window no longer exists.
void ConfirmEntry(WindowBase& entry, std::string question, std::shared_ptr<ApiPackBase> pack);

}  // namespace Ovlo
