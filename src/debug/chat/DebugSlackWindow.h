#pragma once

#include <string>

#include "engine/widgets/InputField.h"
#include "foundation/Delegates.h"

namespace Ovlo {

/// Base of the windows that post to the chat: a comment, and buttons to send and to close.
class DebugSlackWindow : public Component {
protected:
    virtual Routine Send(bool& isPosted);
    void OnStarted() override;

    std::string message;

private:
    static Routine Post(std::shared_ptr<DebugSlackWindow> self);

    Ref<Button> buttonSend;
    Ref<Button> buttonClose;
    Ref<InputField> inputMessage;

    OVLO_DESCRIBE(DebugSlackWindow, (Component), buttonSend, buttonClose, inputMessage)
};

/// Posts a log: this run's, unless another is chosen.
class DebugSlackLogSend : public DebugSlackWindow {
protected:
    Routine Send(bool& isPosted) override;
    void OnCreated() override;

private:
    void OpenChooser();

    Ref<Button> buttonFileSelect;
    std::string fileName;

    OVLO_DESCRIBE(DebugSlackLogSend, (DebugSlackWindow), buttonFileSelect)
};

/// Posts a picture of the screen without itself.
class DebugSlackScreenShot : public DebugSlackWindow {
protected:
    Routine Send(bool& isPosted) override;

    OVLO_DESCRIBE(DebugSlackScreenShot, (DebugSlackWindow))
};

/// Lists the logs, and closes when one is chosen.
class DebugSlackSelectLogFile : public Component {
public:
    ParameterDel<std::string> actionSelect;

protected:
    void OnStarted() override;

private:
    Ref<Button> button;
    Ref<GameObject> context;
    Ref<Button> buttonClose;

    OVLO_DESCRIBE(DebugSlackSelectLogFile, (Component), button, context, buttonClose)
};

}  // namespace Ovlo
