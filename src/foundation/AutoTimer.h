#pragma once

#include <memory>
#include <vector>

#include "foundation/Delegates.h"
#include "foundation/Singleton.h"

namespace Ovlo {

/// The scene's frame scheduler: calls back after a delay, at an interval or on every frame, in game
/// time. Each entry takes one step a frame however long the frame was, and dies with the scene.
/// Every `Add` returns the id that `DeleteMethod` takes; ids start at 1.
class AutoTimer : public StaticSingleton<AutoTimer> {
public:
    int AddDelay(float delayTime, NoParameterDel method);
    /// Until the method returns true.
    int AddInterval(float intervalTime, ReturnBoolDel method);

    /// Reports a progress that starts at 0 and stays below 1; `onEnd` stands for the last step.
    int AddUpdate(float time, FloatParameterDel onUpdate, NoParameterDel onEnd);
    int AddUpdate(float time, NoParameterDel method);
    /// These two end as soon as the method returns true.
    int AddUpdate(float time, ReturnBoolDel method);
    int AddUpdate(ReturnBoolDel method);

    void DeleteMethod(int id);
    void ClearAll() { rMethods.clear(); }

protected:
    void OnUpdate() override;

private:
    struct RMethod;
    struct DelayRMethod;
    struct IntervalRMethod;
    struct UpdateRMethod;

    int Add(std::shared_ptr<RMethod> entry, float time);

    std::vector<std::shared_ptr<RMethod>> rMethods;
    int methodID = 0;

    OVLO_DESCRIBE(AutoTimer, ())
};

}  // namespace Ovlo
