#pragma once

#include <cstdio>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/Singleton.h"

namespace Ovlo {

/// Copies the engine's log into a file, one for each run, and reads those files back.
class MemoryLogHandler : public PersistentSingleton<MemoryLogHandler> {
public:
    const std::string& LogFileName() const { return logFileName; }
    std::string RootPath() const;
    std::string Path() const { return RootPath() + "/" + logFileName; }

    /// Any thread may call this and the four writers below.
    void HandleLog(std::string_view logString, std::string_view stackTrace, Log::Kind type);
    /// Writes to the file alone, and then how long that took.
    void AddLog(std::string_view log);
    void Write(std::string_view message);
    void WriteLine(std::string_view message) { Write(std::string(message) + "\n"); }
    void Flush();

    /// For the rest of the run.
    void StopCapture();

    std::vector<std::string> ReadFileNames() const;
    /// The empty name is this run's log. Nothing for a log that cannot be read, or for anything but
    /// a plain file name.
    std::optional<std::string> LoadLogData(const std::string& fileName);

protected:
    void Initialize() override;
    void Release() override;

private:
    void LogInit();

    std::string logFileName;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream2{nullptr, &std::fclose};
    std::mutex writerSync;
    int listener = 0;
    bool isOK = false;

    OVLO_DESCRIBE(MemoryLogHandler, ())
};

namespace FolderExtension {

/// For a path that ends in a file's name, the folder that holds it.
void CreateFolder(const std::string& path);

}  // namespace FolderExtension

/// Places to log from while tracking down a slow start.
struct AppStartUpSecondLog {
    static void SceneBefor() {}
    static void SceneAfter() {}
};

}  // namespace Ovlo
