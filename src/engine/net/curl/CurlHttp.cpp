#include "engine/net/curl/CurlHttp.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

#include "engine/net/Url.h"
#include "engine/net/curl/CurlLibrary.h"
#include "engine/text/Strings.h"

namespace Ovlo {

namespace {

constexpr int MOST_REDIRECTS = 8;
constexpr long BUFFER_SIZE = 256 << 10;
constexpr int WAIT_MILLISECONDS = 100;
constexpr curl_off_t MICROSECONDS_PER_SECOND = 1'000'000;

}  // namespace

/// One transfer as libcurl sees it.
class CurlHttp::Exchange {
public:
    Exchange(const CurlLibrary& curl, CURLM* multi, const std::shared_ptr<HttpTransfer>& transfer)
        : curl(curl),
          multi(multi),
          transfer(transfer),
          sizeLimit(transfer->request.sizeLimit),
          sink(transfer->request.sink),
          sinkShare(transfer->request.sinkBytesPerFrame),
          followsRedirects(transfer->request.followsRedirects),
          stallSeconds(transfer->request.stallSeconds),
          slowestBytesPerSecond(transfer->request.slowestBytesPerSecond),
          headersSeconds(transfer->request.headersSeconds),
          timeout(std::chrono::seconds(transfer->request.timeoutSeconds)) {
        Configure(transfer->request);
        SetHeaders(transfer->request.headers);
        if (transfer->request.method == HttpRequest::Method::Post) {
            SetForm(transfer->request.form);
        }
        if (curl.multi_add_handle(multi, easy) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
        }
    }

    ~Exchange() {
        curl.multi_remove_handle(multi, easy);
        curl.easy_cleanup(easy);
        curl.mime_free(form);
        curl.slist_free_all(headers);
    }

    bool IsOver() const {
        const auto target = transfer.lock();
        return !target || target->isDone;
    }

    /// Tells the transfer how far it has come, or how it ended.
    void Report() {
        const auto target = transfer.lock();
        if (!target) {
            return;
        }
        if (!result) {
            const auto length = Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
            target->progress = length > 0 ? float(received) / float(length) : 0;
        } else if (!refusal.empty()) {
            target->Fail(refusal);
        } else if (*result == CURLE_OK) {
            target->Answer(int(Info<long>(CURLINFO_RESPONSE_CODE)), std::move(body),
                           AnswerHeaders());
        } else {
            target->Fail(curl.easy_strerror(*result));
        }
    }

    /// Still moving within this frame: not ended, and not waiting for the next one.
    bool IsMoving() const { return !result && !isPaused; }

    /// A new frame, and a new share for the sink: what it left unused in the last one carries over
    /// only as far as one more share, so that a network that was slow does not then flood it.
    void NextFrame() {
        allowance = std::min(allowance, received + sinkShare) + sinkShare;
        hasTaken = false;
        if (std::exchange(isPaused, false)) {
            // The part held back comes again, here or at the next `Perform`.
            curl.easy_pause(easy, CURLPAUSE_CONT);
        }
    }

    /// Takes how one request ended; true when a redirect sent the exchange on to another.
    bool End(CURLcode code) {
        result = code;
        const char* next =
            code == CURLE_OK && followsRedirects ? Info<char*>(CURLINFO_REDIRECT_URL) : nullptr;
        if (!next) {
            return false;
        }
        // Each step is judged anew, by the rule that the deployment's own addresses meet.
        const std::string target = next;
        if (!Url::IsPrivate(target)) {
            refusal = "refused a redirect to " + target + ": only https, or http on this machine";
        } else if (++redirects > MOST_REDIRECTS) {
            refusal = curl.easy_strerror(CURLE_TOO_MANY_REDIRECTS);
        }
        if (!refusal.empty()) {
            return false;
        }
        curl.multi_remove_handle(multi, easy);
        if (!KeepsToTimeout()) {
            result = CURLE_OPERATION_TIMEDOUT;
            return false;
        }
        body.clear();
        received = 0;
        allowance = sinkShare;
        moved = 0;
        movedAt = 0;
        windowBytes = 0;
        windowAt = NOT_ANSWERED;
        headerBytes = 0;
        sent = 0;
        sentAt = 0;
        areHeadersOver = false;
        SetAddress(target);
        result.reset();
        if (curl.multi_add_handle(multi, easy) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
        }
        return !result;
    }

    const CurlLibrary& curl;
    CURL* const easy = curl.easy_init();

private:
    void Configure(const HttpRequest& request) {
        SetAddress(request.url);
        curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl.easy_setopt(easy, CURLOPT_NOBODY, long(request.method == HttpRequest::Method::Head));
        curl.easy_setopt(easy, CURLOPT_TIMEOUT, long(request.timeoutSeconds));
        if (request.stallSeconds > 0) {
            curl.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, long(request.stallSeconds));
        }
        if (request.stallSeconds > 0 || request.headersSeconds > 0) {
            curl.easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
            curl.easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Watch);
            curl.easy_setopt(easy, CURLOPT_XFERINFODATA, this);
        }
        curl.easy_setopt(easy, CURLOPT_BUFFERSIZE, BUFFER_SIZE);
        curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
        curl.easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl.easy_setopt(easy, CURLOPT_HEADERFUNCTION, &ReceiveHeader);
        curl.easy_setopt(easy, CURLOPT_HEADERDATA, this);
    }

    /// libcurl times each request afresh, so a chain of redirects would stretch the time-out of
    /// the whole exchange; each step is given only what is left of it. False when nothing is.
    bool KeepsToTimeout() {
        if (timeout.count() == 0) {
            return true;
        }
        using namespace std::chrono;
        const auto left = duration_cast<milliseconds>(startedAt + timeout - steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(left.count()));
        return true;
    }

    void SetAddress(const std::string& url) {
        curl.easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl.easy_setopt(easy, CURLOPT_PROXY, Url::IsLoopback(url) ? "" : nullptr);
    }

    void SetHeaders(const std::vector<HttpHeader>& wanted) {
        // Asking leave to send a large form would cost a round trip.
        headers = curl.slist_append(headers, "Expect:");
        for (const auto& [name, value] : wanted) {
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            if (line.find_first_of("\r\n") == std::string::npos) {
                headers = curl.slist_append(headers, line.c_str());
            }
        }
        curl.easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    }

    void SetForm(const std::vector<FormSection>& sections) {
        form = curl.mime_init(easy);
        for (const FormSection& section : sections) {
            curl_mimepart* part = curl.mime_addpart(form);
            curl.mime_name(part, section.name.c_str());
            curl.mime_data(part, section.data.data(), section.data.size());
            if (!section.contentType.empty()) {
                curl.mime_type(part, section.contentType.c_str());
            }
            if (!section.fileName.empty()) {
                curl.mime_filename(part, section.fileName.c_str());
            }
        }
        curl.easy_setopt(easy, CURLOPT_MIMEPOST, form);
    }

    /// Taking fewer bytes than are offered ends the transfer.
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* receiver) {
        Exchange& self = *static_cast<Exchange*>(receiver);
        if (count > self.sizeLimit - self.received) {
            return 0;
        }
        if (!self.sink) {
            self.received += count;
            self.body.append(bytes, count);
            return count;
        }
        // What a redirect says of itself is no part of the answer that follows it.
        const bool isRedirect = self.Info<long>(CURLINFO_RESPONSE_CODE) / 100 == 3;
        // A part is taken whole or left for a later frame, so the frame in which the body ends
        // depends on its length alone, however the network cuts it. The first part of a frame
        // is always taken, however large.
        if (!isRedirect && self.sinkShare > 0 && self.hasTaken &&
            self.received + count > self.allowance) {
            self.isPaused = true;
            return CURL_WRITEFUNC_PAUSE;
        }
        self.received += count;
        self.hasTaken = true;
        return isRedirect || self.sink({bytes, count}) ? count : 0;
    }

    /// Counts each header line as it comes; the empty one ends the headers of an answer, unless
    /// they were those of an interim one, which another follows.
    static std::size_t ReceiveHeader(char*, std::size_t, std::size_t count, void* receiver) {
        Exchange& self = *static_cast<Exchange*>(receiver);
        self.headerBytes += curl_off_t(count);
        constexpr long FIRST_FINAL_STATUS = 200;
        if (count <= 2 && self.Info<long>(CURLINFO_RESPONSE_CODE) >= FIRST_FINAL_STATUS) {
            self.areHeadersOver = true;
        }
        return count;
    }

    /// Ends the exchange once nothing has come or gone for the stall time, or once fewer bytes
    /// than the slowest pace allows have in one stall time (each in turn, from the answer's first
    /// byte), or when the headers have not ended in their time after the request went out. It
    /// counts the bytes moved so far: the totals stand still once they are known, however fast the
    /// body comes. libcurl calls it about once a second at least, and it reads libcurl's clock,
    /// which runs on while the game's may stand still.
    static int Watch(void* watcher, curl_off_t, curl_off_t down, curl_off_t, curl_off_t up) {
        Exchange& self = *static_cast<Exchange*>(watcher);
        const curl_off_t bytes = down + up + self.headerBytes;
        const curl_off_t now = self.Info<curl_off_t>(CURLINFO_TOTAL_TIME_T);
        if (bytes != self.moved) {
            self.moved = bytes;
            self.movedAt = now;
        }
        if (up != self.sent) {
            self.sent = up;
            self.sentAt = now;
        }
        const auto isPast = [now](curl_off_t since, curl_off_t seconds) {
            return seconds > 0 && now - since >= seconds * MICROSECONDS_PER_SECOND;
        };
        // The pace is judged from the answer's first byte: until then, connecting and the host's
        // wait are the stall's and the headers' to bound, and a late answer is no slow one.
        const curl_off_t answered = down + self.headerBytes;
        if (answered > 0 && self.windowAt == NOT_ANSWERED) {
            self.windowBytes = bytes - answered;
            self.windowAt = now;
        }
        const curl_off_t inWindow = bytes - self.windowBytes;
        const bool isWindowOver =
            self.windowAt != NOT_ANSWERED && isPast(self.windowAt, self.stallSeconds);
        if (isWindowOver) {
            self.windowBytes = bytes;
            self.windowAt = now;
        }
        if (isPast(self.movedAt, self.stallSeconds)) {
            self.refusal = Format("received nothing for {0} seconds", self.stallSeconds);
        } else if (isWindowOver && inWindow < self.slowestBytesPerSecond * self.stallSeconds) {
            self.refusal = Format("moved {0} bytes in {1} seconds, slower than {2} a second",
                                  inWindow, self.stallSeconds, self.slowestBytesPerSecond);
        } else if (!self.areHeadersOver && isPast(self.sentAt, self.headersSeconds)) {
            self.refusal =
                Format("the headers did not end within {0} seconds", self.headersSeconds);
        }
        return self.refusal.empty() ? 0 : 1;
    }

    template <class T>
    T Info(CURLINFO what) const {
        T value = 0;
        curl.easy_getinfo(easy, what, &value);
        return value;
    }

    std::vector<HttpHeader> AnswerHeaders() const {
        constexpr int LAST_REQUEST = -1;
        std::vector<HttpHeader> found;
        curl_header* header = nullptr;
        while ((header = curl.easy_nextheader(easy, CURLH_HEADER, LAST_REQUEST, header))) {
            found.push_back({header->name, std::string(Trim(header->value))});
        }
        return found;
    }

    CURLM* multi;
    std::weak_ptr<HttpTransfer> transfer;
    std::size_t sizeLimit;
    std::function<bool(std::string_view)> sink;
    /// Of the current request's body, whether held or handed to the sink.
    std::size_t received = 0;
    std::size_t sinkShare;
    /// What the sink may have taken by the end of this frame.
    std::size_t allowance = 0;
    bool hasTaken = false;
    /// Waits for the next frame, with a part held back.
    bool isPaused = false;
    bool followsRedirects;
    curl_off_t stallSeconds;
    curl_off_t slowestBytesPerSecond;
    curl_off_t headersSeconds;
    std::chrono::seconds timeout;
    std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();
    /// Bytes of the current request that have come or gone, and when that last changed.
    curl_off_t moved = 0;
    curl_off_t movedAt = 0;
    /// The bytes moved when the current stall time began, and when that was: the first begins
    /// when the answer does.
    static constexpr curl_off_t NOT_ANSWERED = -1;
    curl_off_t windowBytes = 0;
    curl_off_t windowAt = NOT_ANSWERED;
    curl_off_t headerBytes = 0;
    /// Bytes of the request that have gone, and when the last one went.
    curl_off_t sent = 0;
    curl_off_t sentAt = 0;
    bool areHeadersOver = false;
    int redirects = 0;
    std::optional<CURLcode> result;
    /// Why the exchange was ended before its answer.
    std::string refusal;
    curl_slist* headers = nullptr;
    curl_mime* form = nullptr;
    std::string body;
};

CurlHttp::CurlHttp(Pace pace) : pace(pace) {}

CurlHttp::~CurlHttp() {
    exchanges.clear();
    if (multi) {
        curl->multi_cleanup(multi);
        curl->global_cleanup();
    }
}

void CurlHttp::Start(const std::shared_ptr<HttpTransfer>& transfer) {
    waiting.push_back(transfer);
    // In the background a transfer waits for the library, rather than the frame.
    if (pace == Pace::Background && !CurlLibrary::IsReady()) {
        return;
    }
    SendWaiting();
    if (pace == Pace::Background) {
        // Sent now, a near server's answer is there by the next frame.
        Perform();
    }
}

void CurlHttp::SendWaiting() {
    if (!multi) {
        curl = CurlLibrary::Get();
        if (!curl) {
            for (const auto& transfer : std::exchange(waiting, {})) {
                if (const auto target = transfer.lock()) {
                    target->Fail(CurlLibrary::Problem());
                }
            }
            return;
        }
        curl->global_init(CURL_GLOBAL_DEFAULT);
        multi = curl->multi_init();
    }
    for (const auto& transfer : std::exchange(waiting, {})) {
        if (const auto target = transfer.lock()) {
            exchanges.push_back(std::make_unique<Exchange>(*curl, multi, target));
        }
    }
}

void CurlHttp::Poll() {
    if (!waiting.empty() && (pace == Pace::WithinFrame || CurlLibrary::IsReady())) {
        SendWaiting();
    }
    const auto isOver = [](const auto& exchange) { return exchange->IsOver(); };
    std::erase_if(exchanges, isOver);
    if (exchanges.empty()) {
        return;
    }
    for (const auto& exchange : exchanges) {
        exchange->NextFrame();
    }
    const auto isMoving = [](const auto& exchange) { return exchange->IsMoving(); };
    while (Perform() && pace == Pace::WithinFrame && std::ranges::any_of(exchanges, isMoving)) {
        curl->multi_poll(multi, nullptr, 0, WAIT_MILLISECONDS, nullptr);
    }
    for (const auto& exchange : exchanges) {
        exchange->Report();
    }
    std::erase_if(exchanges, isOver);
}

bool CurlHttp::Perform() {
    int running = 0;
    curl->multi_perform(multi, &running);
    int queued = 0;
    bool isRedirected = false;
    while (const CURLMsg* message = curl->multi_info_read(multi, &queued)) {
        // A redirect takes the handle out of the multi handle, and the message with it.
        const CURL* const easy = message->easy_handle;
        const CURLcode result = message->data.result;
        for (const auto& exchange : exchanges) {
            if (exchange->easy == easy) {
                isRedirected |= exchange->End(result);
            }
        }
    }
    return running > 0 || isRedirected;
}

}  // namespace Ovlo
