#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <thread>

#include "engine/net/Url.h"
#include "engine/net/curl/CurlHttp.h"
#include "engine/net/curl/CurlLibrary.h"
#include "engine/text/Strings.h"

namespace Ovlo {
namespace {

using testing::HasSubstr;

/// The real backend against a socket that gives one canned answer.
class CurlHttpTest : public testing::Test {
protected:
    CurlHttpTest() {
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
        socklen_t length = sizeof address;
        bind(listener, reinterpret_cast<sockaddr*>(&address), length);
        listen(listener, 1);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        request.url = Format("http://127.0.0.1:{0}/x", ntohs(address.sin_port));
    }
    ~CurlHttpTest() override { close(listener); }

    HttpTransfer Exchange(const std::string& answer) {
        auto served = std::async(std::launch::async, [&] { Serve(answer); });
        return Finish();
    }

    HttpTransfer Finish() {
        const auto transfer = Http::Send(request);
        http.Poll();
        EXPECT_TRUE(transfer->isDone);
        return *transfer;
    }

    CurlHttp http{CurlHttp::Pace::WithinFrame};
    HttpRequest request;
    std::string received;

    /// What a host does on one connection, once it has read the request.
    struct Reply {
        std::string bytes;
        /// Sent in this many pieces, a tenth of a second apart.
        int pieces = 1;
        /// Keeps the connection open and silent until the game lets go of it.
        bool holds = false;
        /// Goes at once, before the pieces.
        std::string first = "";
        /// How long the host thinks before it answers at all.
        int thinkMilliseconds = 0;
    };

    /// Gives each connection its reply in turn, and tells what each one sent. It waits only so
    /// long for each, so that a test that goes wrong does not hang.
    std::future<std::vector<std::string>> Host(std::vector<Reply> replies) {
        return std::async(std::launch::async, [this, replies] {
            std::vector<std::string> requests;
            for (const Reply& reply : replies) {
                pollfd waiting{listener, POLLIN, 0};
                if (poll(&waiting, 1, ACCEPT_MILLISECONDS) != 1) {
                    break;
                }
                requests.push_back(Converse(accept(listener, nullptr, nullptr), reply));
            }
            return requests;
        });
    }

    int Port() const { return std::stoi(request.url.substr(request.url.rfind(':') + 1)); }

    void Serve(const std::string& answer) {
        const int connection = accept(listener, nullptr, nullptr);
        const char* end = request.form.empty() ? "\r\n\r\n" : "--\r\n";
        char byte = 0;
        received.clear();
        while (!received.ends_with(end) && read(connection, &byte, 1) == 1) {
            received += byte;
        }
        send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        close(connection);
    }

private:
    static constexpr int ACCEPT_MILLISECONDS = 1000;
    static constexpr int PATIENCE_MILLISECONDS = 8000;

    static std::string Converse(int connection, const Reply& reply) {
        const timeval patience{PATIENCE_MILLISECONDS / 1000, 0};
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        std::string received;
        char byte = 0;
        while (!received.ends_with("\r\n\r\n") && read(connection, &byte, 1) == 1) {
            received += byte;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(reply.thinkMilliseconds));
        send(connection, reply.first.data(), reply.first.size(), MSG_NOSIGNAL);
        const std::size_t piece = reply.bytes.size() / std::size_t(reply.pieces) + 1;
        // Until the game lets go.
        bool isHeard = true;
        for (std::size_t start = 0; isHeard && start < reply.bytes.size(); start += piece) {
            if (start > 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            const std::string part = reply.bytes.substr(start, piece);
            isHeard = send(connection, part.data(), part.size(), MSG_NOSIGNAL) > 0;
        }
        while (reply.holds && read(connection, &byte, 1) == 1) {
        }
        close(connection);
        return received;
    }

    int listener = socket(AF_INET, SOCK_STREAM, 0);
};

TEST_F(CurlHttpTest, PostsAFormAndReadsTheAnswer) {
    request.method = HttpRequest::Method::Post;
    request.headers = {{"App-Id", "me"}, {"Bad", "x\r\nSmuggled: 1"}};
    request.form = {{"text", "abc", "text/x-mine"}, {"file", "PNG", "image/png", "a.png"}};
    const HttpTransfer done = Exchange("HTTP/1.1 408 No\r\nContent-Length: 2\r\nX-A: b\r\n\r\nhi");
    EXPECT_THAT(received, HasSubstr("App-Id: me\r\n"));
    EXPECT_THAT(received, testing::Not(HasSubstr("Smuggled")));
    EXPECT_THAT(received, HasSubstr("name=\"text\"\r\nContent-Type: text/x-mine\r\n\r\nabc\r\n"));
    EXPECT_THAT(received, HasSubstr("name=\"file\"; filename=\"a.png\""));
    EXPECT_TRUE(done.IsHttpError() && !done.IsNetworkError());
    EXPECT_EQ(done.status, 408);
    EXPECT_EQ(done.body, "hi");
    EXPECT_EQ(done.Header("x-a"), "b");
}

TEST_F(CurlHttpTest, FollowsNoRedirectUnlessAsked) {
    EXPECT_EQ(Exchange("HTTP/1.1 302 Go\r\nLocation: /y\r\nContent-Length: 0\r\n\r\n").status, 302);
}

TEST_F(CurlHttpTest, InTheBackgroundAPollNeverWaits) {
    CurlHttp background;
    const auto transfer = Http::Send(request);
    background.Poll();
    EXPECT_FALSE(transfer->isDone);
    auto served = std::async(std::launch::async, [&] { Serve("HTTP/1.1 200 OK\r\n\r\nhi"); });
    while (!transfer->isDone) {
        background.Poll();
    }
    EXPECT_EQ(transfer->body, "hi");
}

TEST_F(CurlHttpTest, AnythingButAWholeAnswerIsANetworkError) {
    request.sizeLimit = 4;
    request.timeoutSeconds = 1;
    EXPECT_TRUE(Exchange("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\ncu").IsNetworkError());
    EXPECT_TRUE(Exchange("HTTP/1.1 200 OK\r\n\r\ntoo long").IsNetworkError());
    EXPECT_TRUE(Finish().IsNetworkError()) << "nobody answers";
    request.url = "file:///etc/passwd";
    request.sizeLimit = 1 << 20;
    EXPECT_TRUE(Finish().IsNetworkError());
}

// A host that holds the socket must not freeze the game, however it does so, nor one that drips
// a byte now and then; one that is slow but never still is waited for, even while its headers
// alone take longer than the stall time, or its body far longer, or when it answers late, but its
// headers must end in the end.
TEST_F(CurlHttpTest, GivesUpOnAHostThatSendsNothingForTheStallTime) {
    using Clock = std::chrono::steady_clock;
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 2048\r\n\r\n";
    // In pieces of 5 bytes a tenth of a second apart: a whole line at least every half second,
    // the headers in over 4 seconds.
    std::string slow = "HTTP/1.1 200 OK\r\n";
    for (int line = 0; line < 16; ++line) {
        slow += "X-Wait: 1\r\n";
    }
    const std::string endless = slow + slow.substr(slow.find('\n') + 1);
    slow += "Content-Length: 8\r\n\r\nslowbody";
    // Its length first, then 2 KB in 25 pieces over 2.4 seconds.
    const std::string longBody(2048, 'y');
    // Its head at once, and then a byte of its body every tenth of a second.
    const std::string drip(64, 'd');
    const std::string dripHead = "HTTP/1.1 200 OK\r\nContent-Length: 64\r\n\r\n";
    // Nothing for most of a stall time, and then 340 bytes in 20 pieces over 2 seconds: far
    // above the slowest pace, though the first stall time from the request holds little of it.
    const std::string lateBody(300, 'z');
    const std::string late = "HTTP/1.1 200 OK\r\nContent-Length: 300\r\n\r\n" + lateBody;
    const struct {
        const char* host;
        const char* scheme;
        Reply reply;
        int stallSeconds;
        bool isAnswered;
        std::string body = "";
        int headersSeconds = HttpRequest::LONGEST_STALL_SECONDS;
        const char* error = "";
    } hosts[] = {
        {"sends the headers and 1 KB, then holds",
         "http",
         {head + std::string(1024, 'x'), 1, true},
         1,
         false},
        {"takes the request and never answers", "http", {"", 1, true}, 1, false},
        {"never finishes the handshake", "https", {"", 1, true}, 1, false},
        {"is slow but never still", "http", {slow, int(slow.size() / 4)}, 3, true, "slowbody"},
        {"sends its length, then a body that takes longer than the stall time",
         "http",
         {head + longBody, 25},
         1,
         true,
         longBody},
        {"sends a header line every tenth of a second and never ends them",
         "http",
         {endless, int(endless.size() / 11), true},
         3,
         false,
         "",
         1},
        {"drips its body, a byte every tenth of a second",
         "http",
         {drip, int(drip.size()) + 1, false, dripHead},
         1,
         false,
         "",
         HttpRequest::LONGEST_STALL_SECONDS,
         "slower than 32 a second"},
        {"thinks for most of the stall time, then answers well above the slowest pace",
         "http",
         {late, 20, false, "", 2800},
         3,
         true,
         lateBody}};
    request.timeoutSeconds = 10;
    // As the stall times are cut to seconds, the slowest pace is cut to the bytes of these hosts:
    // the slow ones pass it, the dripping one does not.
    request.slowestBytesPerSecond = 32;
    const std::string address = request.url;
    for (const auto& item : hosts) {
        request.url = item.scheme + address.substr(address.find(':'));
        request.stallSeconds = item.stallSeconds;
        request.headersSeconds = item.headersSeconds;
        const auto served = Host({item.reply});
        const Clock::time_point start = Clock::now();
        const HttpTransfer done = Finish();
        const int patience = std::min(item.stallSeconds, item.headersSeconds);
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(patience + 3)) << item.host;
        EXPECT_EQ(done.HasSucceeded(), item.isAnswered) << item.host << ": " << done.error;
        EXPECT_EQ(done.body, item.body) << item.host;
        EXPECT_THAT(done.error, HasSubstr(item.error)) << item.host;
    }
}

// A length is the host's word, not a size to count on.
TEST_F(CurlHttpTest, AnAbsurdLengthEndsNoWorseThanAShortBody) {
    const std::string absurd = "HTTP/1.1 200 OK\r\nContent-Length: 9223372036854775807\r\n\r\n";
    request.method = HttpRequest::Method::Head;
    const HttpTransfer sized = Exchange(absurd);
    EXPECT_TRUE(sized.HasSucceeded()) << sized.error;
    EXPECT_EQ(sized.Header("content-length"), "9223372036854775807");
    request.method = HttpRequest::Method::Get;
    EXPECT_TRUE(Exchange(absurd + "cut").IsNetworkError());
}

// The manifest vouches for every bundle, so no redirect may take it off https to another machine.
TEST_F(CurlHttpTest, FollowsRedirectsOnlyToHttpsOrThisMachine) {
    const struct {
        const char* to;
        int connections;
        const char* result;
    } redirects[] = {{"http://192.0.2.2:{0}/manifest", 1, "refused a redirect"},
                     {"http://localhost:{0}/manifest", 2, "200 manifest"},
                     {"/manifest", 2, "200 manifest"},
                     {"https://127.0.0.1:{0}/manifest", 2, "a TLS hello"}};
    request.followsRedirects = true;
    request.stallSeconds = 1;
    for (const auto& redirect : redirects) {
        const std::string location = Format(redirect.to, Port());
        auto served =
            Host({{"HTTP/1.1 302 Go\r\nLocation: " + location + "\r\nContent-Length: 0\r\n\r\n"},
                  {"HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nmanifest"}});
        const HttpTransfer done = Finish();
        const std::vector<std::string> requests = served.get();
        ASSERT_EQ(requests.size(), std::size_t(redirect.connections)) << location;
        const bool isTls = requests.size() == 2 && requests[1].starts_with('\x16');
        const std::string result = isTls                ? "a TLS hello"
                                   : done.error.empty() ? Format("{0} {1}", done.status, done.body)
                                                        : done.error;
        EXPECT_THAT(result, HasSubstr(redirect.result)) << location;
    }
}

// A body too large to hold goes to the sink as it arrives, and the transfer holds none of it. What
// a redirect says of itself is not the answer's; a sink that refuses, or a body past the limit,
// ends the exchange as a network error.
TEST_F(CurlHttpTest, ASinkTakesTheBodyAsItArrives) {
    const std::string body(300'000, 'b');
    const Reply moved{"HTTP/1.1 302 Go\r\nLocation: /y\r\nContent-Length: 5\r\n\r\nmoved"};
    const Reply answer{"HTTP/1.1 200 OK\r\nContent-Length: 300000\r\n\r\n" + body, 3};
    const struct {
        const char* what;
        std::size_t sizeLimit;
        std::size_t refusedAfter;
        bool isWhole;
    } sinks[] = {{"a sink that takes it all", body.size(), body.size(), true},
                 {"a sink that refuses", body.size(), 1000, false},
                 {"a body past the limit", body.size() - 1, body.size(), false}};
    request.followsRedirects = true;
    request.stallSeconds = 2;
    for (const auto& sink : sinks) {
        SCOPED_TRACE(sink.what);
        std::string sunk;
        int parts = 0;
        request.sizeLimit = sink.sizeLimit;
        request.sink = [&](std::string_view bytes) {
            sunk += bytes;
            ++parts;
            return sunk.size() <= sink.refusedAfter;
        };
        auto served = Host({moved, answer});
        const HttpTransfer done = Finish();
        served.get();
        EXPECT_EQ(done.HasSucceeded(), sink.isWhole) << done.error;
        EXPECT_EQ(sunk == body, sink.isWhole);
        EXPECT_TRUE(done.body.empty());
        EXPECT_GT(parts, int(sink.isWhole));
    }
}

// A sink with a share takes no more than that in each frame, one frame with another, so a fast
// network waits for later frames; and the body ends whole in the frame that its length tells,
// however the host cuts it.
TEST_F(CurlHttpTest, ASinkTakesItsShareInEachFrame) {
    constexpr std::size_t SHARE = 100'000;
    const std::string body(300'000, 'b');
    request.sinkBytesPerFrame = SHARE;
    request.stallSeconds = 2;
    for (const int pieces : {1, 7}) {
        SCOPED_TRACE(pieces);
        std::string sunk;
        request.sink = [&](std::string_view bytes) {
            sunk += bytes;
            return true;
        };
        auto served = Host({{"HTTP/1.1 200 OK\r\nContent-Length: 300000\r\n\r\n" + body, pieces}});
        const auto transfer = Http::Send(request);
        std::size_t frames = 0;
        while (!transfer->isDone && frames < 10) {
            http.Poll();
            ++frames;
            EXPECT_LE(sunk.size(), frames * SHARE);
        }
        served.get();
        EXPECT_TRUE(transfer->HasSucceeded()) << transfer->error;
        EXPECT_EQ(sunk, body);
        EXPECT_EQ(frames, body.size() / SHARE);
    }
}

// Each step of the chain comes well within the time-out, the whole chain does not.
TEST_F(CurlHttpTest, RedirectsDoNotStretchTheTimeOutOfTheWholeExchange) {
    const Reply step{"HTTP/1.1 302 Go\r\nLocation: /x\r\nContent-Length: 0\r\n\r\n", 7};
    const Reply answer{"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi"};
    request.followsRedirects = true;
    request.timeoutSeconds = 1;
    auto served = Host({step, step, step, step, answer});
    const HttpTransfer done = Finish();
    EXPECT_EQ(done.error, "Timeout was reached");
    EXPECT_LE(served.get().size(), 2u);
}

TEST(CurlLibrary, SaysWhatKeepsALibraryFromTakingTheGameOnline) {
    std::string problem;
    EXPECT_EQ(CurlLibrary::Open("libovlo-absent.so.9", problem).easy_init, nullptr);
    EXPECT_THAT(problem, HasSubstr("without libovlo-absent.so.9 (package libcurl4)"));
    EXPECT_EQ(CurlLibrary::Open("libz.so.1", problem).easy_init, nullptr);
    EXPECT_THAT(problem, HasSubstr("lacks curl_global_init curl_global_cleanup"));
    EXPECT_NE(CurlLibrary::Open(CurlLibrary::SONAME, problem).easy_init, nullptr);
    EXPECT_EQ(problem, "");
}

TEST(Url, ResolvesLinksAndTellsHostsApart) {
    const std::string page = "http://Host/view/help";
    EXPECT_EQ(Url::Resolve(page, "a b.png"), "http://Host/view/a%20b.png");
    EXPECT_EQ(Url::Resolve(page, "/あ?x=%20"), "http://Host/%E3%81%82?x=%20");
    EXPECT_EQ(Url::Origin(Url::Resolve(page, "//other/")), "http://other:80");
    EXPECT_EQ(Url::Origin(page), Url::Origin("HTTP://host:80/"));
    EXPECT_EQ(Url::Origin("http://host:80@other/"), "http://other:80");
    EXPECT_EQ(Url::Origin("file:///etc/passwd"), "");
}

}  // namespace
}  // namespace Ovlo
