#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Ovlo::Server {

/// What the server reads and serves. The build lays these out under `bin/service/`.
struct ContentFolders {
    std::filesystem::path master;
    std::filesystem::path pages;
    std::filesystem::path bundles;

    static ContentFolders In(const std::filesystem::path& root) {
        return {root / "master", root / "pages", root / "bundles"};
    }
};

/// The three callbacks run on the server's threads.
struct ServerOptions {
    /// Holds players.sqlite, deployment.json and, optionally, service.yaml. Created if missing.
    std::filesystem::path data;
    ContentFolders content;
    /// 0 takes any free port.
    int port = 0;
    bool debugEndpoints = false;
    /// An answered request always survives the process. With this it also survives a power cut.
    bool syncToDisk = false;
    /// With a seed, the same requests at the same times get the same answers.
    std::optional<std::uint64_t> seed;
    /// The time on the wall, in seconds since 1970-01-01 00:00:00. Default: this machine's.
    std::function<std::int64_t()> clock;
    /// Sees each genuine API request before it is handled: "shop/purchase" and its JSON record.
    std::function<void(const std::string& path, const std::string& json)> onRequest;
    /// Sees each GET or HEAD of a bundle or page: the method and the path.
    std::function<void(const std::string& method, const std::string& path)> onFetch;
};

/// `Settled` is just past the tutorial, with the guides seen and today's bonus and news taken.
/// `Rich` also has every slot open, furnished and visited, plenty of money and a full post box.
enum class PlayerPreset { Settled, Rich };

}  // namespace Ovlo::Server
