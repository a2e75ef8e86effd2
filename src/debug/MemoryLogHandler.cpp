#include "debug/MemoryLogHandler.h"

#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentType.h"
#include "engine/text/Strings.h"
#include "foundation/DateUtils.h"

namespace Ovlo {

const RegisterComponents<MemoryLogHandler> registered;

namespace {

constexpr std::string_view KIND_NAMES[] = {"Error", "Assert", "Warning", "Log", "Exception"};

std::string Entry(std::string_view kind, std::string_view text) {
    const DateTime now = DateTime::Now();
    return Format("{0}.{1:D3} : {2} : {3}", now.ToString("MM/dd HH:mm:ss"), now.Millisecond(), kind,
                  text);
}

}  // namespace

void MemoryLogHandler::Initialize() {
    PersistentSingleton::Initialize();
    LogInit();
}

void MemoryLogHandler::Release() {
    StopCapture();
    stream2.reset();
    PersistentSingleton::Release();
}

std::string MemoryLogHandler::RootPath() const {
    return Application::Info().cacheFolder + "/MemoryLogHandler";
}

void MemoryLogHandler::LogInit() {
    logFileName =
        Format("{0}_Log.txt", DateUtils::UnixTimeSpan(DateTime::Now()).ticks / TimeSpan::SECOND);
    FolderExtension::CreateFolder(RootPath());
    stream2.reset(std::fopen(Path().c_str(), "we"));
    isOK = stream2 != nullptr;
    if (isOK) {
        listener = Log::AddListener(std::bind_front(&MemoryLogHandler::HandleLog, this));
    }
}

void MemoryLogHandler::StopCapture() {
    Log::RemoveListener(listener);
}

void MemoryLogHandler::HandleLog(std::string_view logString, std::string_view stackTrace,
                                 Log::Kind type) {
    const bool hasTrace = type != Log::Kind::Warning && type != Log::Kind::Log;
    WriteLine(Entry(KIND_NAMES[int(type)], logString) +
              (hasTrace ? "\n" + std::string(stackTrace) : ""));
    Flush();
}

void MemoryLogHandler::AddLog(std::string_view log) {
    const double start = Time::RealtimeSinceStartup();
    WriteLine(Entry("FileOnly", log));
    Flush();
    WriteLine(Format("t:{0}", Time::RealtimeSinceStartup() - start));
}

void MemoryLogHandler::Write(std::string_view message) {
    const std::lock_guard lock(writerSync);
    if (stream2) {
        std::fwrite(message.data(), 1, message.size(), stream2.get());
    }
}

void MemoryLogHandler::Flush() {
    const std::lock_guard lock(writerSync);
    if (stream2) {
        std::fflush(stream2.get());
    }
}

std::vector<std::string> MemoryLogHandler::ReadFileNames() const {
    std::vector<std::string> names = Files::List(RootPath());
    std::erase_if(names, [](const std::string& name) { return !name.ends_with(".txt"); });
    return names;
}

std::optional<std::string> MemoryLogHandler::LoadLogData(const std::string& fileName) {
    if (fileName.find_first_of(std::string_view("/\\\0", 3)) != fileName.npos) {
        return std::nullopt;
    }
    // With the writers held off, the log that is being written can be read in place.
    const std::lock_guard lock(writerSync);
    return Files::Read(fileName.empty() ? Path() : RootPath() + "/" + fileName);
}

void FolderExtension::CreateFolder(const std::string& path) {
    const std::size_t name = path.rfind('/') + 1;
    const bool isFile = path.find('.', name + 1) != path.npos;
    if (!path.empty()) {
        Files::CreateFolder(isFile ? path.substr(0, name) : path);
    }
}

}  // namespace Ovlo
