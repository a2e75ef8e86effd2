#pragma once

namespace Ovlo {

/// Whatever takes the tutorial on to its next step.
class ITutorialNextCommand {
public:
    virtual ~ITutorialNextCommand() = default;
    virtual void TutorialNextCommand() = 0;
};

}  // namespace Ovlo
