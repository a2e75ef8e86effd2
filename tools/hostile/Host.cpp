#include "hostile/Host.h"

#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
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

void Note(const std::string& what, const std::string& method, const std::string& path) {
    std::fprintf(stderr, "ovlo-hostile: %s %s %s\n", what.c_str(), method.c_str(), path.c_str());
}

void Note(const std::string& what, const httplib::Request& request) {
    Note(what, request.method, request.path);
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

constexpr std::string_view SLOW = "slow:";
constexpr std::string_view DRIP = "drip:";
constexpr std::size_t LONGEST_REQUEST_HEAD = 64 << 10;
/// One header line this often, and never the empty one that would end them.
constexpr auto TRICKLE = std::chrono::seconds(5);
constexpr const char* ABSURD_LENGTH = "9223372036854775807";
constexpr int HOLD_MILLISECONDS = int(std::chrono::milliseconds(HOLD).count());

/// The whole number after `prefix` in a spoil's kind, which must be positive; nothing for a spoil
/// of another kind.
std::optional<std::int64_t> PositiveArgument(const std::string& kind, std::string_view prefix,
                                             const char* usage) {
    if (!kind.starts_with(prefix)) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> number =
        ParseInteger(std::string_view(kind).substr(prefix.size()));
    if (!number || *number <= 0) {
        throw std::runtime_error(usage);
    }
    return number;
}

/// Bytes a second, for `slow:RATE`.
std::optional<std::size_t> SlowRate(const std::string& kind) {
    const auto rate =
        PositiveArgument(kind, SLOW, "slow takes a number of bytes a second: slow:4096");
    return rate ? std::optional(std::size_t(*rate)) : std::nullopt;
}

/// The seconds between two bytes of a body, for `drip:SECONDS`.
std::optional<std::chrono::seconds> DripPause(const std::string& kind) {
    const auto seconds =
        PositiveArgument(kind, DRIP, "drip takes the seconds between two bytes: drip:5");
    return seconds ? std::optional(std::chrono::seconds(*seconds)) : std::nullopt;
}

bool IsOnWire(const Spoil& spoil) {
    return SlowRate(spoil.kind) || DripPause(spoil.kind) || spoil.kind == "trickle" ||
           spoil.kind == "absurd-length";
}

bool SendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            return false;
        }
        bytes.remove_prefix(std::size_t(sent));
    }
    return true;
}

/// One link that every slowed answer shares, as a phone's is.
class Throttle {
public:
    /// Waits until the link has room for that many bytes more.
    void Pass(std::size_t bytes, std::size_t rate) {
        using Clock = std::chrono::steady_clock;
        Clock::time_point at;
        {
            const std::lock_guard lock(mutex);
            free = std::max(free, Clock::now()) +
                   std::chrono::duration_cast<Clock::duration>(
                       std::chrono::duration<double>(double(bytes) / double(rate)));
            at = free;
        }
        std::this_thread::sleep_until(at);
    }

private:
    std::mutex mutex;
    std::chrono::steady_clock::time_point free;
};

/// The spoils that need the bytes on the wire, which an answer of the front cannot give: answers
/// passed at a set rate, bodies that drip, headers that trickle, a length that no bundle has. It
/// stands before the front, one thread to a connection, and hands every other exchange on as it is.
class Wire {
public:
    Wire(Spoil spoil, int frontPort) : spoil(std::move(spoil)), frontPort(frontPort) {}
    ~Wire() { close(listener); }

    /// The port that it listens on.
    int Bind() {
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
        socklen_t length = sizeof address;
        if (bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            listen(listener, SOMAXCONN) != 0) {
            throw std::runtime_error("cannot listen");
        }
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        return ntohs(address.sin_port);
    }

    void Run() {
        while (true) {
            const int client = accept(listener, nullptr, nullptr);
            if (client >= 0) {
                std::thread([this, client] { Converse(client); }).detach();
            }
        }
    }

private:
    void Converse(int client) {
        std::string head;
        char bytes[4096];
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < LONGEST_REQUEST_HEAD) {
            const ssize_t count = recv(client, bytes, sizeof bytes, 0);
            if (count <= 0) {
                close(client);
                return;
            }
            head.append(bytes, std::size_t(count));
        }
        const std::string method = head.substr(0, head.find(' '));
        const std::size_t start = method.size() + 1;
        const std::string path = head.substr(start, head.find(' ', start) - start);
        const bool isMatch = !spoil.path.empty() && path.find(spoil.path) != std::string::npos;
        const std::optional<std::chrono::seconds> pause = DripPause(spoil.kind);
        if (isMatch && spoil.kind == "trickle" && method == "GET") {
            Note("trickled the headers of", method, path);
            Trickle(client);
        } else if (isMatch && pause && method == "GET") {
            Note("dripped", method, path);
            Drip(client, head, *pause);
        } else if (isMatch && spoil.kind == "absurd-length" && method == "HEAD") {
            Note("sized absurdly", method, path);
            SendAll(client, Format("HTTP/1.1 200 OK\r\nContent-Length: {0}\r\nConnection: "
                                   "close\r\n\r\n",
                                   ABSURD_LENGTH));
        } else {
            const std::optional<std::size_t> rate = isMatch ? SlowRate(spoil.kind) : std::nullopt;
            if (rate) {
                Note("slowed", method, path);
            }
            Forward(client, head, rate);
        }
        close(client);
    }

    static void Trickle(int client) {
        const auto end = std::chrono::steady_clock::now() + HOLD;
        bool isSent = SendAll(client, "HTTP/1.1 200 OK\r\n");
        while (isSent && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(TRICKLE);
            isSent = SendAll(client, "X-Wait: 1\r\n");
        }
    }

    /// The front's whole answer, its head with its true length, at once, and then its body one
    /// byte after another, the pause apart, until the game lets go.
    void Drip(int client, const std::string& head, std::chrono::seconds pause) const {
        const int front = Ask(head);
        std::string answer;
        char bytes[4096];
        pollfd reading{front, POLLIN, 0};
        ssize_t count = 0;
        while (front >= 0 && poll(&reading, 1, HOLD_MILLISECONDS) > 0 &&
               (count = recv(front, bytes, sizeof bytes, 0)) > 0) {
            answer.append(bytes, std::size_t(count));
        }
        close(front);
        const std::size_t body = answer.find("\r\n\r\n");
        if (body == std::string::npos) {
            return;
        }
        const auto end = std::chrono::steady_clock::now() + HOLD;
        bool isSent = SendAll(client, std::string_view(answer).substr(0, body + 4));
        for (std::size_t at = body + 4;
             isSent && at < answer.size() && std::chrono::steady_clock::now() < end; ++at) {
            std::this_thread::sleep_for(pause);
            isSent = SendAll(client, std::string_view(answer).substr(at, 1));
        }
    }

    /// A connection to the front that has been sent the request's head; -1 without one.
    int Ask(const std::string& head) const {
        const int front = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{AF_INET, htons(std::uint16_t(frontPort)), {htonl(INADDR_LOOPBACK)}, {}};
        if (connect(front, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            !SendAll(front, head)) {
            close(front);
            return -1;
        }
        return front;
    }

    /// To the front and back, its answer at the rate when there is one.
    void Forward(int client, const std::string& head, std::optional<std::size_t> rate) {
        const int front = Ask(head);
        if (front < 0) {
            return;
        }
        const std::size_t piece = rate ? std::clamp(*rate / 10, std::size_t(256), CHUNK) : CHUNK;
        std::string buffer(CHUNK, '\0');
        pollfd ends[] = {{client, POLLIN, 0}, {front, POLLIN, 0}};
        while (poll(ends, 2, HOLD_MILLISECONDS) > 0) {
            if (ends[0].revents) {
                const ssize_t count = recv(client, buffer.data(), buffer.size(), 0);
                if (count <= 0) {
                    shutdown(front, SHUT_WR);
                    ends[0].fd = -1;
                } else if (!SendAll(front, std::string_view(buffer.data(), std::size_t(count)))) {
                    break;
                }
            }
            if (ends[1].revents) {
                const ssize_t count = recv(front, buffer.data(), piece, 0);
                if (count <= 0) {
                    break;
                }
                if (rate) {
                    throttle.Pass(std::size_t(count), *rate);
                }
                if (!SendAll(client, std::string_view(buffer.data(), std::size_t(count)))) {
                    break;
                }
            }
        }
        close(front);
    }

    Spoil spoil;
    int frontPort;
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    Throttle throttle;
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
    int port = front.port;
    std::unique_ptr<Wire> wire;
    if (IsOnWire(spoil)) {
        wire = std::make_unique<Wire>(spoil, front.port);
        port = wire->Bind();
        std::thread([&wire] { wire->Run(); }).detach();
    }

    std::string own = text;
    const std::string ownBase = std::string("http://") + HOST + ":" + std::to_string(port);
    for (std::size_t at = own.find(base); at != std::string::npos;
         at = own.find(base, at + ownBase.size())) {
        own.replace(at, base.size(), ownBase);
    }
    if (!Files::Write(ownDeployment, own)) {
        throw std::runtime_error("cannot write " + ownDeployment);
    }
    std::filesystem::permissions(
        ownDeployment, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::printf("ovlo-hostile: listening on port %d\n", port);
    std::fflush(stdout);
    http.listen_after_bind();
}

}  // namespace Ovlo::Hostile
