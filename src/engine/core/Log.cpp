/*
 * Passes messages to stderr and then to the registered listeners, one message at a time under a
 * single mutex that also guards the listener table. Ordinary messages are dropped early while the
 * log is off. A fault goes to the fault handler, or to stderr when none is set, whatever that
 * switch says; the switch then decides only whether listeners hear of it.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>

namespace Ovlo::Log {

namespace {

std::atomic<bool> enabled = true;
// Recursive, because listeners and the fault handler run while it is held and may log or change
// the listeners from the same thread.
std::recursive_mutex mutex;
std::map<int, Listener> listeners;
int lastListener = 0;
std::function<void(std::string_view)> faultHandler;

void Print(std::string_view message) {
    std::fprintf(stderr, "%.*s\n", int(message.size()), message.data());
}

void Notify(Kind kind, std::string_view message) {
    const auto current = listeners;  // A listener may remove itself.
    for (const auto& [id, listener] : current) {
        listener(message, "", kind);
    }
}

}  // namespace

void Write(Kind kind, std::string_view message) {
    if (!enabled) {
        return;
    }
    const std::lock_guard lock(mutex);
    Print(message);
    Notify(kind, message);
}

void Info(std::string_view message) {
    Write(Kind::Log, message);
}

void Warning(std::string_view message) {
    Write(Kind::Warning, message);
}

void Error(std::string_view message) {
    Write(Kind::Error, message);
}

void SetEnabled(bool isEnabled) {
    enabled = isEnabled;
}

int AddListener(Listener listener) {
    const std::lock_guard lock(mutex);
    listeners[++lastListener] = std::move(listener);
    return lastListener;
}

void RemoveListener(int id) {
    const std::lock_guard lock(mutex);
    listeners.erase(id);
}

void Fault(std::string_view message) {
    const std::lock_guard lock(mutex);
    if (faultHandler) {
        faultHandler(message);
    } else {
        Print(message);
    }
    if (enabled) {
        Notify(Kind::Exception, message);
    }
}

void SetFaultHandler(std::function<void(std::string_view)> handler) {
    const std::lock_guard lock(mutex);
    faultHandler = std::move(handler);
}

}  // namespace Ovlo::Log
