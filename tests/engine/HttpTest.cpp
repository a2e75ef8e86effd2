#include <gmock/gmock.h>
#include <netinet/in.h>
#include <unistd.h>

#include <future>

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
