#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "service/LocalServer.h"

namespace Ovlo::Server {

using Json = nlohmann::json;

inline const std::filesystem::path ASSETS = std::filesystem::path(OVLO_SOURCE_DIR) / "assets";

void WriteFile(const std::filesystem::path& file, const std::string& text);

class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();
    std::filesystem::path operator/(const std::string& name) const { return m_Path / name; }

private:
    std::filesystem::path m_Path;
};

struct Reply {
    /// Null if no answer came.
    Json envelope;
    Json payload;

    int Code() const { return envelope.at("error_code"); }
};

struct Fetched {
    int status = 0;
    std::string length;
    std::string body;
};

/// A request as it goes on the wire, to be damaged below the record.
struct Raw {
    std::string method = "POST";
    std::string path;
    std::string appId;
    std::string contentType;
    std::string body;
};

/// A phone, as far as the server can tell: it speaks the wire format from a deployment file.
class Device {
public:
    Device(const std::filesystem::path& deploymentFile, std::string id);

    /// Enciphered afresh each time.
    std::string AppId();
    Reply Post(const std::string& path, const std::string& appId, const std::string& record) const;
    /// Adds a new token unless the record has one. A record sent again is a retry, and goes with
    /// the App-Id of its first sending, as the game's retries do.
    Reply Send(const std::string& path, Json record = Json::object());
    /// The payload of a request that has to succeed.
    Json Ask(const std::string& path, const Json& record = Json::object());
    Fetched Fetch(const std::string& method, const std::string& path) const;
    /// Sends it as it is, to this device's API host.
    Fetched Deliver(const Raw& request) const;

    std::string id;
    Json deployment;
    std::string host = "Service";
    std::string appVersion = "1.0.0";
    std::string contentVersion = "1.0.7";

private:
    std::map<std::string, std::string> appIdsSent;
};

/// A server on the real tables and pages and a clock that the test moves, and one device.
class ServerTest : public testing::Test {
protected:
    ServerTest();

    /// Starts again on the same data.
    void Restart();
    void Given(PlayerPreset preset, std::initializer_list<const char*> commands = {});
    void Arrange(const std::string& command) { server->Arrange(phone->id, command); }
    void Wait(int minutes) { now += minutes * 60; }

    Json Home() { return phone->Ask("home", {{"shop_id", 1}}); }
    Json User() { return phone->Ask("tutorial/info", {{"shop_id", 1}})["user_get_info"]; }
    Json Area(int area) { return phone->Ask("home/reload")["field_get_area_info"].at(area - 1); }
    Json Presents() { return phone->Ask("present/list")["present_get_list"]["present_data"]; }
    /// All that the player can see of their state.
    Json Snapshot();

    TemporaryFolder folder;
    /// 2030-03-01 09:00:00.
    std::atomic<std::int64_t> now = 1'898'586'000;
    ServerOptions options;
    std::optional<LocalServer> server;
    std::optional<Device> phone;
};

Json Item(int kind, int id, int value);
Json Order(int shop, int line, int count);
Json Dish(int field, int recipe, const Json& itemList = Json::array());
Json Placement(int field, int area, int goods);
/// The tap that an area's record calls for.
Json Tap(const Json& area);
/// The first record with that value under that key, or null.
Json Where(const Json& list, const std::string& key, const Json& value);

}  // namespace Ovlo::Server
