#pragma once

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/data/Describe.h"
#include "engine/net/Http.h"

namespace Ovlo {

/// Posts to the team's chat service, which the deployment file names as "chat_service". Without
/// that setting nothing is sent. Await a post; `isPosted` then says how it went.
class SlackSender {
public:
    SlackSender(std::string token, std::string channelName)
        : TOKEN(std::move(token)), CHANNEL_NAME(std::move(channelName)) {}

    /// `allUser` calls everybody in the channel.
    Routine PostMessage(std::string text, bool allUser, bool& isPosted) const;
    Routine PostFile(std::string fileData, std::string uploadFileName, std::string text,
                     bool allUser, bool& isPosted) const;
    Routine PostScreenShot(std::string text, bool allUser, bool& isPosted) const;

private:
    struct SlackResponse {
        bool ok = false;

        OVLO_DESCRIBE(SlackResponse, (), ok)
    };

    static std::string URLSlack();
    static Routine SendInner(std::string method, std::vector<FormSection> form, bool& isPosted);

    std::string TOKEN;
    std::string CHANNEL_NAME;
};

namespace MakeSlackSender {

/// The developer puts the token there; no package holds it.
std::string TokenPath();
/// For the channel that the deployment file names as "chat_channel".
SlackSender Create();
SlackSender Create(std::string channelName);
void DeleteToken();

}  // namespace MakeSlackSender

}  // namespace Ovlo
