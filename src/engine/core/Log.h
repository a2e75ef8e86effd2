#pragma once

#include <exception>
#include <functional>
#include <string_view>

/// The engine's log. Unlike the rest of the engine it may be used from any thread.
namespace Ovlo::Log {

enum class Kind { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

/// Runs on the thread that logs, one line at a time.
using Listener = std::function<void(std::string_view message, std::string_view trace, Kind)>;

void Write(Kind kind, std::string_view message);
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

/// While the log is off, nothing is printed and no listener is called.
void SetEnabled(bool isEnabled);

/// Returns the number that `RemoveListener` takes.
int AddListener(Listener listener);
void RemoveListener(int id);

/// Reports a mistake of ours: a broken template, a dead object used, an escaped exception.
/// The game goes on, but a fault is reported even while the log is off, and it fails a test.
void Fault(std::string_view message);

/// Replaces the printing of faults; an empty handler restores it.
void SetFaultHandler(std::function<void(std::string_view message)> handler);

/// Calls into game code so that an exception ends only that call, as a fault.
template <class Call>
void Guard(Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Fault(error.what());
    }
}

}  // namespace Ovlo::Log
