/*
 * Puts an HTTP server on loopback in front of Backend and Site: POST requests go to the API, GET
 * requests to the content. Construction binds the port, publishes it in the deployment file and
 * only then starts the listening thread; destruction stops and joins it. Requests run on a small
 * pool, so whatever the handlers use must bear several threads.
 */
#include "service/LocalServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <atomic>
#include <thread>

#include "service/Backend.h"
#include "service/Site.h"
#include "service/support/Text.h"

namespace Ovlo::Server {
namespace {

constexpr const char* HOST = "127.0.0.1";
constexpr std::string_view REVIEW_PREFIX = "/review";
constexpr std::string_view API_PREFIX = "/v1/api/";
constexpr std::size_t MAX_BODY_BYTES = 32 * 1024;
constexpr int THREADS = 4;
constexpr int NOT_FOUND = 404;

/// Clients join their addresses with doubled slashes. The review host is this same server.
std::string CanonicalPath(const std::string& sent) {
    std::string path;
    for (const std::string& segment : Split(sent, '/')) {
        if (!segment.empty()) {
            path += "/" + segment;
        }
    }
    return path.starts_with(REVIEW_PREFIX) ? path.substr(REVIEW_PREFIX.size()) : path;
}

/// The library's default would let a second server share the port and take half the requests.
void ReuseAddressOnly(socket_t socket) {
    const int yes = 1;
    // Lets a restarted server bind its port again while old connections are still winding down.
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

// Holds all that the handlers and the listening thread use. They capture its address, so it must
// stay in place, and the thread must be joined before it is destroyed.
struct LocalServer::Parts {
    explicit Parts(const ServerOptions& given)
        : options(given), backend(options), site(options.content) {}

    void Post(const httplib::Request& request, httplib::Response& response) {
        const std::string path = CanonicalPath(request.path);
        if (!path.starts_with(API_PREFIX)) {
            response.status = NOT_FOUND;
            return;
        }
        // The path loses its prefix: `/v1/api/user/login` reaches the backend as `user/login`. A
        // missing header or form field arrives as an empty string, and Backend refuses it in the
        // envelope, not by HTTP status.
        const WireRequest wire{path.substr(API_PREFIX.size()), request.get_header_value("App-Id"),
                               request.get_file_value("api_param").content};
        response.set_content(backend.Answer(wire), "application/json");
    }

    void Get(const httplib::Request& request, httplib::Response& response) {
        const std::string path = CanonicalPath(request.path);
        if (options.onFetch) {
            // Called on a pool thread without a lock, possibly several at a time, and also for
            // paths that turn out not to exist.
            options.onFetch(request.method, path);
        }
        // ContentVersion takes the backend's lock, so a fetch waits for an API request in
        // progress.
        const auto document = site.Find(path, backend.ContentVersion());
        if (!document) {
            response.status = NOT_FOUND;
            return;
        }
        response.set_content(document->body, document->type.c_str());
    }

    void Bind() {
        // The library takes ownership of the pool.
        http.new_task_queue = [] { return new httplib::ThreadPool(THREADS); };
        // Has to precede the binding, which creates the socket and applies the options.
        http.set_socket_options(ReuseAddressOnly);
        http.set_tcp_nodelay(true);
        http.set_payload_max_length(MAX_BODY_BYTES);
        // An idle connection would hold a thread, and delay stopping, for seconds.
        http.set_keep_alive_max_count(1);
        http.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            Post(request, response);
        });
        http.Get(".*", [this](const auto& request, auto& response) { Get(request, response); });

        // With port 0 the library picks and binds one, and gives a negative number on failure. The
        // next condition then skips bind_to_port, which would bind a second time.
        port = options.port == 0 ? http.bind_to_any_port(HOST) : options.port;
        if (port < 0 || (options.port != 0 && !http.bind_to_port(HOST, port))) {
            throw std::runtime_error(fmt::format("cannot listen on port {}", options.port));
        }
    }

    void Listen() {
        listener = std::thread([this] {
            http.listen_after_bind();
            // Ends the wait below if listening fails at once, when is_running might never be seen
            // as true.
            hasEnded = true;
        });
        // A stop that came before this would be ignored.
        while (!http.is_running() && !hasEnded) {
            std::this_thread::yield();
        }
    }

    const ServerOptions options;
    Backend backend;
    const Site site;
    httplib::Server http;
    int port = 0;
    std::thread listener;
    std::atomic<bool> hasEnded = false;
};

LocalServer::LocalServer(const ServerOptions& options) : m_Parts(std::make_unique<Parts>(options)) {
    m_Parts->Bind();
    // The port is known only after Bind. If writing fails, no thread has been started that would
    // need joining.
    WriteDeployment(DeploymentFile(), fmt::format("http://{}:{}/", HOST, Port()),
                    m_Parts->backend.Keys());
    m_Parts->Listen();
}

LocalServer::~LocalServer() {
    // Makes listen_after_bind return; without it the join would wait forever.
    m_Parts->http.stop();
    m_Parts->listener.join();
}

// The port actually bound, even when 0 was asked for.
int LocalServer::Port() const {
    return m_Parts->port;
}

std::filesystem::path LocalServer::DeploymentFile() const {
    return m_Parts->options.data / "deployment.json";
}

std::filesystem::path LocalServer::SettingsFile() const {
    return m_Parts->options.data / SETTINGS_FILE;
}

std::string LocalServer::ContentVersion() const {
    return m_Parts->backend.ContentVersion();
}

std::string LocalServer::CreatePlayer(const std::string& deviceId, PlayerPreset preset) {
    return m_Parts->backend.CreatePlayer(deviceId, preset);
}

// May be called while requests are being served, since Backend locks. Throws if the device has no
// player.
void LocalServer::Arrange(const std::string& deviceId, const std::string& command) {
    m_Parts->backend.Arrange(deviceId, command);
}

}  // namespace Ovlo::Server
