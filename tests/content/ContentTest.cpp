/*
 * Supplies the content tests with a content host and drives the bundle manager against it.
 * Published bundles are kept in a map beside a manifest, and one function answers every request
 * from them, whether it comes through the fake network or through real sockets on the loopback
 * address. A test launches first, which builds the manager, then publishes, and then prepares,
 * confirms and downloads a version. Waiting is done by stepping frames up to a limit.
 */
#include "content/ContentTest.h"

#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "engine/bundles/Zip.h"
#include "engine/core/Files.h"
#include "engine/crypto/Hash.h"
#include "engine/text/Strings.h"
#include "model/Deployment.h"

namespace Ovlo {

namespace {

constexpr std::string_view PLATFORM = "Android";

// What follows the platform's folder: ".../asset/Android/chara" gives "chara". The manifest's own
// address ends in "Android/Android" and gives "Android", which is how the callers recognize it.
std::string NameIn(const HttpRequest& request) {
    return request.url.substr(request.url.find(PLATFORM) + PLATFORM.size() + 1);
}

/// The real network, with each of its limits of time cut to a second, its slowest pace cut to what
/// the small bundles of these tests pass, and the reason of each failure noted.
class ShortStalls final : public Http {
public:
    /// The real one is made first, so that this one is the network the game reaches.
    ShortStalls(std::unique_ptr<Http> real, std::vector<std::string>& errors)
        : real(std::move(real)), errors(errors) {}

    void Start(const std::shared_ptr<HttpTransfer>& transfer) override {
        constexpr int SLOWEST_BYTES_PER_SECOND = 32;
        transfer->request.stallSeconds = 1;
        transfer->request.slowestBytesPerSecond = SLOWEST_BYTES_PER_SECOND;
        // Lowers each limit to one second; one that is already lower stays.
        for (int* limit : {&transfer->request.headersSeconds, &transfer->request.timeoutSeconds}) {
            *limit = std::min(*limit, 1);
        }
        // Held weakly, so that a transfer the game has let go of is freed, and the next poll drops
        // it from the list.
        started.push_back(transfer);
        real->Start(transfer);
    }
    void Poll() override {
        real->Poll();
        // The game takes an outcome only after this poll, so a transfer that has just ended is
        // still there to read.
        std::erase_if(started, [&](const std::weak_ptr<HttpTransfer>& each) {
            const auto transfer = each.lock();
            if (transfer && transfer->IsNetworkError()) {
                errors.push_back(transfer->error);
            }
            // A finished transfer leaves the list in the same poll that noted its error, so the
            // error is not noted twice.
            return !transfer || transfer->isDone;
        });
    }

private:
    std::unique_ptr<Http> real;
    std::vector<std::string>& errors;
    std::vector<std::weak_ptr<HttpTransfer>> started;
};

}  // namespace

/// A content host on a loopback socket, one thread to each connection, each closed after its
/// answer.
class ContentTest::Host {
public:
    // Keeps a reference to the number of seconds, so a test can change the pace while the host
    // runs. The number has to outlive the host.
    Host(std::function<void(HttpTransfer&)> serve, const double& spreadSeconds)
        : serve(std::move(serve)), spreadSeconds(spreadSeconds) {
        // Port 0 lets the system choose a free port, which getsockname reads back below.
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
        socklen_t length = sizeof address;
        bind(listener, reinterpret_cast<sockaddr*>(&address), length);
        listen(listener, SOMAXCONN);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        // Started in the body, when all members exist: the thread uses the list of connections,
        // which is declared after it.
        accepting = std::thread([this] { Accept(); });
    }
    ~Host() {
        isOver = true;
        // The accepting thread is joined first, because it adds to the list of connections that is
        // walked next. The listener is closed last, since that thread polls it.
        accepting.join();
        for (std::thread& connection : connections) {
            connection.join();
        }
        close(listener);
    }

    int port = 0;

private:
    static constexpr int PATIENCE_MILLISECONDS = 100;
    static constexpr int LONGEST_HOLD_SECONDS = 8;

    void Accept() {
        while (!isOver) {
            pollfd waiting{listener, POLLIN, 0};
            // Waits at most 100 milliseconds at a time instead of blocking in accept, so that the
            // end of the host is noticed soon.
            if (poll(&waiting, 1, PATIENCE_MILLISECONDS) == 1) {
                const int connection = accept(listener, nullptr, nullptr);
                connections.emplace_back([this, connection] { Converse(connection); });
            }
        }
    }

    void Converse(int connection) {
        // A read gives up after 8 seconds of silence, so an idle client cannot keep the destructor
        // waiting for ever.
        const timeval patience{LONGEST_HOLD_SECONDS, 0};
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        std::string received;
        char byte = 0;
        while (!received.ends_with("\r\n\r\n") && read(connection, &byte, 1) == 1) {
            received += byte;
        }
        HttpTransfer transfer;
        transfer.request.method =
            received.starts_with("HEAD") ? HttpRequest::Method::Head : HttpRequest::Method::Get;
        // In "GET /asset/x HTTP/1.1" the path starts at 4 and the next space is at 12, so 8
        // characters are taken: "/asset/x".
        const std::size_t path = received.find(' ') + 1;
        transfer.request.url =
            "http://content" + received.substr(path, received.find(' ', path) - path);
        {
            // Each connection has its own thread, so the test's handler is entered by one of them
            // at a time.
            const std::lock_guard lock(serving);
            serve(transfer);
        }
        std::string answer;
        // The handler chooses between three outcomes. A transfer left undone gets a promise of
        // 4096 bytes and 16 of them, which is a stall. One with an error gets no answer at all
        // before the connection closes. Any other is answered in full.
        if (!transfer.isDone) {
            answer = "HTTP/1.1 200 OK\r\nContent-Length: 4096\r\n\r\n" + std::string(16, 'x');
        } else if (transfer.error.empty()) {
            answer = Format("HTTP/1.1 {0} X\r\nConnection: close\r\n", transfer.status);
            // A length given by the handler is kept, so a test can announce one that differs from
            // the body.
            if (transfer.Header("content-length").empty()) {
                transfer.headers.push_back(
                    {"Content-Length", std::to_string(transfer.body.size())});
            }
            for (const auto& [name, value] : transfer.headers) {
                answer += name + ": " + value + "\r\n";
            }
            answer += "\r\n";
        }
        send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        if (transfer.request.method != HttpRequest::Method::Head && transfer.error.empty()) {
            Send(connection, transfer.body, spreadSeconds);
        }
        // After a stalled answer the connection stays open until the client hangs up or is silent
        // for 8 seconds. That is well beyond the one second the client allows, so the client is
        // the one to give up.
        while (!transfer.isDone && read(connection, &byte, 1) == 1) {
        }
        close(connection);
    }

    /// In pieces a tenth of a second apart, over that long.
    static void Send(int connection, const std::string& bytes, double seconds) {
        constexpr double PIECES_PER_SECOND = 10;
        // For 100 bytes over 0.5 seconds there are 6 pieces of up to 17 bytes: five of 17 and one
        // of 15, with five pauses between them. With 0 seconds there is one piece, larger than the
        // whole, and no pause.
        const auto pieces = std::size_t(seconds * PIECES_PER_SECOND) + 1;
        const std::size_t piece = bytes.size() / pieces + 1;
        // Until the game lets go.
        bool isHeard = true;
        for (std::size_t start = 0; isHeard && start < bytes.size(); start += piece) {
            if (start > 0) {
                std::this_thread::sleep_for(std::chrono::duration<double>(1 / PIECES_PER_SECOND));
            }
            const std::size_t length = std::min(piece, bytes.size() - start);
            // With MSG_NOSIGNAL a closed connection makes send fail, which ends the loop, instead
            // of raising a signal that would end the process.
            isHeard = send(connection, bytes.data() + start, length, MSG_NOSIGNAL) > 0;
        }
    }

    std::function<void(HttpTransfer&)> serve;
    const double& spreadSeconds;
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::atomic<bool> isOver = false;
    std::thread accepting;
    std::vector<std::thread> connections;
    std::mutex serving;
};

void ContentTest::LaunchOverTheWire() {
    Restart([this](Ports& ports) {
        ports.http = std::make_unique<ShortStalls>(std::move(ports.http), networkErrors);
    });
    // There is no fake network in this mode, so TakeRequests, which reads its list, cannot be used
    // until the next Launch.
    http = nullptr;
    // The host outlives a relaunch, so the port and the address stay the same.
    if (!host) {
        host = std::make_shared<Host>([this](HttpTransfer& transfer) { Serve(transfer); },
                                      spreadSeconds);
    }
    const std::string address = Format("http://127.0.0.1:{0}/asset", host->port);
    StartManager({address, address});
}

void ContentTest::Launch() {
    Restart([this](Ports& ports) {
        ports.http = std::make_unique<FakeHttp>();
        // The ports own the fake network. This pointer is borrowed and is set anew at each launch.
        http = static_cast<FakeHttp*>(ports.http.get());
    });
    http->serve = [this](HttpTransfer& transfer) { Serve(transfer); };
    StartManager({"http://content/asset", "http://review/asset"});
}

void ContentTest::StartManager(Deployment::ContentHosts hosts) {
    Deployment::Current().content = std::move(hosts);
    manager = Build("AssetBundleManager: {m_Setting: {m_ResourceType: ServerAssetBundle_CheckVer}}")
                  ->GetComponent<AssetBundleManager>();
    // Takes the place of the dialog that asks before a download: the size and the callback are
    // kept, and the test decides when to go on.
    AssetBundleManager::openConfirmation = [this](float megabytes, NoParameterDel start) {
        offeredMegabytes = megabytes;
        confirm = start;
    };
}

std::string ContentTest::MakeBundle(const std::map<std::string, Value>& assets) {
    PackageIndex index;
    std::map<std::string, std::string> entries;
    for (const auto& [name, content] : assets) {
        // The index lists the asset in lower case but points to an entry under the name as given.
        index.assets.push_back({ToLower(name), PackageIndex::Kind::Data, name, "test"});
        entries[name] = content.ToCbor();
    }
    entries[PackageIndex::ENTRY] = ToValue(index).ToCbor();
    return Zip::Create(entries);
}

void ContentTest::Publish(const std::string& name, const std::string& bytes,
                          std::vector<std::string> dependencies) {
    files[name] = bytes;
    // An older entry of that name goes first, so the manifest holds one for each name, with the
    // hash of the newest bytes.
    std::erase_if(manifest.bundles, [&](const BundleInfo& each) { return each.name == name; });
    manifest.bundles.push_back({name, Sha256Hex(bytes), std::move(dependencies)});
}

void ContentTest::PublishShipped() {
    const std::string folder = Files::ProgramFolder() + "/service/bundles/Android/";
    const auto shipped = BundleManifest::From(*Package::FromFile(folder + "Android"));
    for (const BundleInfo& bundle : shipped->bundles) {
        // Takes over the name and the bytes. The hash is worked out again, and the bundle is
        // published without dependencies.
        Publish(bundle.name, Files::Read(folder + bundle.name).value());
    }
}

void ContentTest::Serve(HttpTransfer& transfer) {
    const std::string name = NameIn(transfer.request);
    // The test's own handler comes first. If it returns true, the transfer is left as it is, even
    // unanswered, which is how a stall is made.
    if (intercept && intercept(name, transfer)) {
        return;
    }
    if (files.contains(name)) {
        transfer.Answer(200, files[name], {{"Content-Length", std::to_string(files[name].size())}});
    } else if (name == PLATFORM) {
        // Built at each request, so a bundle published after the launch is in the next manifest
        // that the game fetches.
        transfer.Answer(200, MakeBundle({{BundleManifest::ASSET_NAME, ToValue(manifest)}}));
    } else {
        transfer.Answer(404, "");
    }
}

void ContentTest::Prepare(const std::string& version) {
    // What an earlier run offered is cleared, so that a confirmation seen afterwards belongs to
    // this one.
    offeredMegabytes.reset();
    confirm = nullptr;
    manager->IsForceUpdateAssetBundle(version);
    manager->PrepareAssetBunles(
        nullptr, [this] { ++timesReady; }, nullptr);
    // Ends when the manager leaves its preparing state or when it asks for confirmation, whichever
    // comes first.
    StepWhile([&] { return manager->NowState() == State::Prepare && !confirm; });
}

// Needs a version with something to fetch, since otherwise no confirmation is offered that could
// be called.
void ContentTest::Download(const std::string& version) {
    Prepare(version);
    confirm();
    StepWhile([&] { return manager->NowState() == State::Downloading; });
}

std::shared_ptr<AssetBundleLoader> ContentTest::Load(const std::vector<std::string>& bundleNames) {
    const auto loader = manager->RequestLoadAssetBundle(bundleNames);
    // The request may yield no loader; then there is nothing to wait for, and null is returned.
    StepWhile([&] { return loader && loader->IsBusy(); });
    return loader;
}

void ContentTest::StepWhile(const std::function<bool()>& condition) {
    // After 1000 frames the wait is given up and the test fails, instead of hanging.
    for (int frame = 0; frame < 1000 && condition(); ++frame) {
        Step();
    }
    EXPECT_FALSE(condition()) << "it never ends";
}

std::vector<std::string> ContentTest::TakeRequests(HttpRequest::Method method) {
    std::vector<std::string> names;
    std::erase_if(http->sent, [&](const HttpRequest& request) {
        // The manifest's requests are left out of the result, but they are removed from the list
        // with the others of that method.
        if (request.method == method && NameIn(request) != PLATFORM) {
            names.push_back(NameIn(request));
        }
        return request.method == method;
    });
    return names;
}

}  // namespace Ovlo
