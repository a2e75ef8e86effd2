#include "Harness.h"

#include <httplib.h>
#include <openssl/evp.h>

#include <fstream>

#include "service/support/Crypto.h"

namespace Ovlo::Server {
namespace {

using Crypto::ToBase64;

std::atomic<int> serial = 0;

std::string Encrypt(const std::string& plain, const std::string& key, const std::string& iv) {
    const auto in = [](const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); };
    std::vector<uint8_t> cipher(plain.size() + iv.size());
    int head = 0;
    int tail = 0;
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    EVP_EncryptInit(context, EVP_aes_128_cbc(), in(key), in(iv));
    EVP_EncryptUpdate(context, cipher.data(), &head, in(plain), static_cast<int>(plain.size()));
    EVP_EncryptFinal(context, cipher.data() + head, &tail);
    EVP_CIPHER_CTX_free(context);
    return {cipher.begin(), cipher.begin() + head + tail};
}

/// "http://host:port" and the rest.
std::pair<std::string, std::string> SplitUrl(const std::string& url) {
    const std::size_t slash = url.find('/', std::string_view("http://").size());
    return {url.substr(0, slash), url.substr(slash)};
}

}  // namespace

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "ovlo-server-XXXXXX";
    if (!mkdtemp(name.data())) {
        throw std::runtime_error("cannot create " + name);
    }
    m_Path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::filesystem::remove_all(m_Path);
}

Device::Device(const std::filesystem::path& deploymentFile, std::string deviceId)
    : id(std::move(deviceId)), deployment(Json::parse(std::ifstream(deploymentFile))) {}

std::string Device::AppId() {
    const Json& key = deployment["app_id_keys"].at(++serial % 16);
    const std::string iv = Crypto::RandomBytes(16);
    const std::string check = Crypto::Sha512(id + deployment["app_id_suffix"].get<std::string>());
    return ToBase64(Encrypt(id, key["hashKey"], iv)) + "," + ToBase64(iv) + "," + ToBase64(check) +
           "," + ToBase64(key["indexKey"].get<std::string>()) + ",2.Linux 6 (a, b)," + appVersion +
           "," + contentVersion + ",Linux 6 a, b,PC";
}

Reply Device::Post(const std::string& path, const std::string& appId,
                   const std::string& record) const {
    const auto [origin, base] = SplitUrl(deployment["api"][host]);
    httplib::Client client(origin);
    client.set_tcp_nodelay(true);
    const httplib::MultipartFormDataItems form{
        {"api_param", ToBase64(record), "", "application/x-www-form-urlencoded; encoding=utf-8"}};
    const auto result = client.Post(base + "/v1/api/" + path, {{"App-Id", appId}}, form);
    if (!result || result->status != 200) {
        return {};
    }
    const Json envelope = Json::parse(result->body);
    const std::string payload = envelope["api_return"];
    return {envelope, Json::parse(Crypto::FromBase64(payload).value())};
}

Reply Device::Send(const std::string& path, Json record) {
    record.emplace("token", std::to_string(++serial));
    const std::string text = record.dump();
    auto [sent, isFirst] = appIdsSent.try_emplace(path + " " + text);
    if (isFirst) {
        sent->second = AppId();
    }
    return Post(path, sent->second, text);
}

Json Device::Ask(const std::string& path, const Json& record) {
    const Reply reply = Send(path, record);
    if (reply.Code() != 0) {
        throw std::runtime_error(path + " was refused with " + std::to_string(reply.Code()));
    }
    return reply.payload;
}

Fetched Device::Fetch(const std::string& method, const std::string& path) const {
    httplib::Client client(SplitUrl(deployment["api"][host]).first);
    client.set_url_encode(false);
    const auto result = method == "HEAD" ? client.Head(path) : client.Get(path);
    if (!result) {
        return {};
    }
    return {result->status, result->get_header_value("Content-Length"), result->body};
}

Fetched Device::Deliver(const Raw& request) const {
    httplib::Client client(SplitUrl(deployment["api"][host]).first);
    client.set_url_encode(false);
    httplib::Request sent;
    sent.method = request.method;
    sent.path = request.path;
    sent.headers = {{"App-Id", request.appId}, {"Content-Type", request.contentType}};
    sent.body = request.body;
    const auto result = client.send(sent);
    if (!result) {
        return {};
    }
    return {result->status, result->get_header_value("Content-Length"), result->body};
}

ServerTest::ServerTest() {
    options.data = folder / "data";
    options.content = {ASSETS / "master", ASSETS / "pages", folder / "bundles"};
    options.seed = 1;
    options.clock = [this] { return now.load(); };
    WriteFile(folder / "bundles/version", "1.0.7\n");
    Restart();
}

void ServerTest::Restart() {
    server.emplace(options);
    phone.emplace(server->DeploymentFile(), "11111111-2222-4333-8444-555555555555");
}

void ServerTest::Given(PlayerPreset preset, std::initializer_list<const char*> commands) {
    server->CreatePlayer(phone->id, preset);
    for (const char* command : commands) {
        Arrange(command);
    }
}

Json ServerTest::Snapshot() {
    return {phone->Ask("tutorial/info", {{"shop_id", 1}}), phone->Ask("shop"),
            phone->Ask("album/list"), Presents()};
}

Json Item(int kind, int id, int value) {
    return {{"obj_kind", kind}, {"obj_id", id}, {"obj_value", value}};
}

Json Order(int shop, int line, int count) {
    const Json item{{"shop_item_id", line}, {"num", count}};
    return {{"shop_id", shop}, {"item_list", Json::array({item})}};
}

Json Dish(int field, int recipe, const Json& itemList) {
    return {{"field_id", field},
            {"recipe_id", recipe},
            {"shop_id", 3},
            {"item_list", itemList},
            {"is_ad_watch", false}};
}

Json Placement(int field, int area, int goods) {
    return {{"field_id", field}, {"area_id", area}, {"goods_id", goods}};
}

Json Tap(const Json& area) {
    const int question = area["next_touch_question_id"];
    return {{"field_id", area["field_id"]},
            {"area_id", area["area_id"]},
            {"chara_id", area["chara_id"]},
            {"question_id", question},
            {"question_kind", question == 0 ? 0 : 1}};
}

Json Where(const Json& list, const std::string& key, const Json& value) {
    for (const Json& record : list) {
        if (record.at(key) == value) {
            return record;
        }
    }
    return nullptr;
}

}  // namespace Ovlo::Server
