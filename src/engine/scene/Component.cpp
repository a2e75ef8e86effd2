/*
 * Takes a component through its life: created once, switched on and off as its own flag and its
 * object change, destroyed once. Each step sets its flag before it runs the hook, so a hook that
 * calls back in does not run the same step again.
 */
#include "engine/scene/Component.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace Ovlo {

void Component::SetEnabled(bool isEnabled) {
    enabled = isEnabled;
    RefreshLiveness();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Only the object's activity counts here: a disabled component can still start routines.
    if (isGoing || !owner->ActiveInHierarchy()) {
        return {};
    }
    // Keeps the list from growing with each routine ever started.
    std::erase_if(routines, [](const RoutineHandle& each) { return !each.IsRunning(); });
    return Scheduler::Get().Start(std::move(routine), routines);
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : std::exchange(routines, {})) {
        routine.Stop();
    }
}

void Component::Remove() {
    if (!isGoing) {
        World::Get().doomedComponents.emplace_back(this);
    }
}

const ComponentType* Component::Type() const {
    return ComponentType::Find(typeid(*this));
}

void Component::Create() {
    if (isGoing || std::exchange(isCreated, true)) {
        return;
    }
    Log::Guard([this] { OnCreated(); });
    RefreshLiveness();
}

void Component::RefreshLiveness() {
    const bool shouldLive = isCreated && !isGoing && enabled && owner->ActiveInHierarchy();
    if (shouldLive != std::exchange(isLive, shouldLive)) {
        Log::Guard([this] { isLive ? OnEnabled() : OnDisabled(); });
    }
}

void Component::Destroy() {
    if (std::exchange(isGoing, true)) {
        return;
    }
    // With `isGoing` set this can only switch off, so a live component gets `OnDisabled` before
    // `OnDestroyed`.
    RefreshLiveness();
    if (isCreated) {
        Log::Guard([this] { OnDestroyed(); });
    }
    isDestroyed = true;
    StopAllRoutines();
    EndSubscriptions();
    for (ClosureHolder* holder : std::exchange(closures, {})) {
        holder->Drop();
    }
}

}  // namespace Ovlo
