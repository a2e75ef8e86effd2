#include "hostile/Host.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "engine/core/Files.h"
#include "engine/data/Value.h"
#include "engine/text/Strings.h"

namespace Ovlo::Hostile {

namespace {

constexpr const char* HOST = "127.0.0.1";
/// Enough for the stalled transfers of a run to hold a thread each and leave the rest served.
constexpr int THREADS = 16;
constexpr std::size_t FIRST_BYTES = 1024;
/// A held socket is let go in the end, so that a forgotten host does not hold it for ever.
constexpr auto HOLD = std::chrono::minutes(10);
/// Far more than the largest bundle that the game ships.
constexpr std::size_t OVERSIZE = 64 << 20;
constexpr std::size_t CHUNK = 64 << 10;
/// Outside every network that this machine reaches (TEST-NET-1), and plain http.
constexpr const char* ELSEWHERE = "http://192.0.2.2";
constexpr int FOUND = 302;
constexpr int BAD_GATEWAY = 502;
constexpr std::string_view MANIFEST_END = "/Android/Android";
constexpr std::string_view ASSET_ROOT = "/asset/";

void Note(const std::string& what, const httplib::Request& request) {
    std::fprintf(stderr, "ovlo-hostile: %s %s %s\n", what.c_str(), request.method.c_str(),
                 request.path.c_str());
}

/// The game's own headers, which say who sends the request.
httplib::Headers Passed(const httplib::Request& request) {
    httplib::Headers passed;
    for (const auto& [name, value] : request.headers) {
        if (name.starts_with("App-")) {
            passed.emplace(name, value);
        }
    }
    return passed;
}

class Front {
public:
    Front(std::string server, Spoil spoil) : server(std::move(server)), spoil(std::move(spoil)) {}

    void Answer(const httplib::Request& request, httplib::Response& response) const {
        const bool isHead = request.method == "HEAD";
        const bool isMatch = !spoil.path.empty() && request.path.find(spoil.path) != npos;
        if (spoil.kind == "oversize" && IsBundle(request.path)) {
            return Oversize(request, response);
        }
        if (spoil.kind == "redirect" && isMatch && !isHead) {
            Note("redirected", request);
            response.status = FOUND;
            response.set_header("Location", Format("{0}:{1}/manifest", ELSEWHERE, port));
            return;
        }
        Forward(request, response);
        if (spoil.kind == "stall" && isMatch && !isHead) {
            Note("stalled", request);
            Stall(response);
        }
    }

private:
    static constexpr std::size_t npos = std::string::npos;

    static bool IsBundle(const std::string& path) {
        return path.find(ASSET_ROOT) != npos && !path.ends_with(MANIFEST_END);
    }

    void Forward(const httplib::Request& request, httplib::Response& response) const {
        httplib::Client real(server);
        real.set_read_timeout(std::chrono::minutes(1));
        const httplib::MultipartFormData form = request.get_file_value("api_param");
        // A size request is answered from the whole body, as the server itself does.
        const httplib::Result answer =
            request.method == "POST"
                ? real.Post(request.path, Passed(request),
                            httplib::MultipartFormDataItems{
                                {form.name, form.content, form.filename, form.content_type}})
                : real.Get(request.path, Passed(request));
        if (!answer) {
            response.status = BAD_GATEWAY;
            return;
        }
        response.status = answer->status;
        response.set_content(answer->body, answer->get_header_value("Content-Type"));
    }

    /// The headers and the first kilobyte, and then nothing more.
    static void Stall(httplib::Response& response) {
        const std::string body = std::move(response.body);
        const std::string type = response.get_header_value("Content-Type");
        response.headers.erase("Content-Type");
        const std::string first = body.substr(0, std::min(FIRST_BYTES, body.size() / 2));
        const std::size_t length = std::max(body.size(), 2 * FIRST_BYTES);
        response.body.clear();
        response.set_content_provider(
            length, type, [first](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                if (offset == 0) {
                    sink.write(first.data(), first.size());
                    return true;
                }
                std::this_thread::sleep_for(HOLD);
                return false;
            });
    }

    /// Says that a bundle is empty, and then sends far more than any bundle.
    static void Oversize(const httplib::Request& request, httplib::Response& response) {
        if (request.method == "HEAD") {
            Note("sized at nothing", request);
            response.set_content("", "application/octet-stream");
            return;
        }
        Note("oversized", request);
        response.set_content_provider(
            OVERSIZE, "application/octet-stream",
            [](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                const std::string zeros(std::min(length, CHUNK), '\0');
                return offset < OVERSIZE && sink.write(zeros.data(), zeros.size());
            });
    }

    std::string server;
    Spoil spoil;

public:
    int port = 0;
};

}  // namespace

void Host(const std::string& serverDeployment, const std::string& ownDeployment,
          const Spoil& spoil) {
    const std::string text = Files::Read(serverDeployment).value_or("");
    const std::optional<Value> deployment = Value::FromJson(text);
    std::string base = deployment ? (*deployment)["api"]["Service"].AsString() : "";
    if (!base.ends_with('/')) {
        throw std::runtime_error(serverDeployment + " names no server");
    }
    base.pop_back();

    Front front(base, spoil);
    httplib::Server http;
    http.new_task_queue = [] { return new httplib::ThreadPool(THREADS); };
    http.set_keep_alive_max_count(1);
    const auto answer = [&](const httplib::Request& request, httplib::Response& response) {
        front.Answer(request, response);
    };
    http.Get(".*", answer);
    http.Post(".*", answer);
    front.port = http.bind_to_any_port(HOST);
    if (front.port < 0) {
        throw std::runtime_error("cannot listen");
    }

    std::string own = text;
    const std::string ownBase = std::string("http://") + HOST + ":" + std::to_string(front.port);
    for (std::size_t at = own.find(base); at != std::string::npos;
         at = own.find(base, at + ownBase.size())) {
        own.replace(at, base.size(), ownBase);
    }
    if (!Files::Write(ownDeployment, own)) {
        throw std::runtime_error("cannot write " + ownDeployment);
    }
    std::filesystem::permissions(
        ownDeployment, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::printf("ovlo-hostile: listening on port %d\n", front.port);
    std::fflush(stdout);
    http.listen_after_bind();
}

}  // namespace Ovlo::Hostile
