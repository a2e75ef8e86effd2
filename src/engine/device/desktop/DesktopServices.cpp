/*
 * Does the device's work by starting desktop programs: one for addresses, one for notifications.
 * Both go through Spawn, which keeps the ids of its children and clears out finished ones at the
 * next start. Attribution events become lines in a local log.
 */
#include "engine/device/desktop/DesktopServices.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/Files.h"
#include "engine/device/Application.h"
#include "engine/device/Clock.h"
#include "engine/text/Strings.h"

namespace Ovlo {

DesktopServices::DesktopServices() {
    utsname system{};
    uname(&system);
    operatingSystem = Format("{0} {1}", +system.sysname, +system.release);
    deviceModel = Format("PC ({0})", +system.machine);
}

void DesktopServices::StartAttribution(const std::string&, const std::string& appId) {
    SendAttributionEvent("start " + appId);
}

void DesktopServices::SendAttributionEvent(const std::string& name) {
    const std::string& folder = Application::Info().cacheFolder;
    Files::CreateFolder(folder);
    // The temporary stream closes at the end of the statement, so the line is handed to the system
    // before the call returns.
    std::ofstream(folder + "/attribution.log", std::ios::app)
        << Clock::Get().UnixMicroseconds() / 1'000'000 << ' ' << name << '\n';
}

void DesktopServices::Launch(const std::string& url) {
    Spawn({"xdg-open", url});
}

void DesktopServices::Show(const Notification& notification) {
    // To notify-send, 0 means for ever and -1 the desktop's usual time.
    const std::int64_t timeout = notification.timeoutMilliseconds;
    // The "--" ends the options: a title or message that begins with a dash is still shown as
    // text.
    Spawn({"notify-send", "--app-name=" + notification.title,
           Format("--expire-time={0}", timeout > 0 ? timeout : -1), "--", notification.title,
           notification.message});
}

void DesktopServices::Spawn(std::vector<std::string> arguments) {
    // Collects finished children, which would otherwise stay as zombies. With WNOHANG, 0 means
    // still running; an id or an error drops the entry.
    std::erase_if(children, [](int child) { return waitpid(child, nullptr, WNOHANG) != 0; });

    // The argument list must be writable and end in null. The pointers lead into `arguments`,
    // which must not change until the spawn is done.
    std::vector<char*> pointers;
    for (std::string& argument : arguments) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);

    // A browser may outlive the game, and must not hold the game's sockets open.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    if (posix_spawnp(&child, pointers.front(), &actions, nullptr, pointers.data(), environ) == 0) {
        children.push_back(child);
    }
    posix_spawn_file_actions_destroy(&actions);
}

}  // namespace Ovlo
