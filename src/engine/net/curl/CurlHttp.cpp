#include "engine/net/curl/CurlHttp.h"

#include <curl/curl.h>

#include <optional>

#include "engine/net/Url.h"
#include "engine/text/Strings.h"

namespace Ovlo {

namespace {

constexpr long MOST_REDIRECTS = 8;
constexpr long BUFFER_SIZE = 256 << 10;
constexpr int WAIT_MILLISECONDS = 100;

bool IsLoopback(const std::string& url) {
    const std::string origin = Url::Origin(url);
    return origin.starts_with("http://127.0.0.1:") || origin.starts_with("http://localhost:");
}

}  // namespace

/// One transfer as libcurl sees it.
class CurlHttp::Exchange {
public:
    Exchange(CURLM* multi, const std::shared_ptr<HttpTransfer>& transfer)
        : multi(multi), transfer(transfer), sizeLimit(transfer->request.sizeLimit) {
        Configure(transfer->request);
        SetHeaders(transfer->request.headers);
        if (transfer->request.method == HttpRequest::Method::Post) {
            SetForm(transfer->request.form);
        }
        if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
        }
    }

    ~Exchange() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_mime_free(form);
        curl_slist_free_all(headers);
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
            target->progress = length > 0 ? float(body.size()) / float(length) : 0;
        } else if (*result == CURLE_OK) {
            target->Answer(int(Info<long>(CURLINFO_RESPONSE_CODE)), std::move(body),
                           AnswerHeaders());
        } else {
            target->Fail(curl_easy_strerror(*result));
        }
    }

    CURL* const easy = curl_easy_init();
    std::optional<CURLcode> result;

private:
    void Configure(const HttpRequest& request) {
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_NOBODY, long(request.method == HttpRequest::Method::Head));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, long(request.timeoutSeconds));
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, long(request.followsRedirects));
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MOST_REDIRECTS);
        curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, BUFFER_SIZE);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        if (IsLoopback(request.url)) {
            curl_easy_setopt(easy, CURLOPT_PROXY, "");
        }
    }

    void SetHeaders(const std::vector<HttpHeader>& wanted) {
        // Asking leave to send a large form would cost a round trip.
        headers = curl_slist_append(headers, "Expect:");
        for (const auto& [name, value] : wanted) {
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            if (line.find_first_of("\r\n") == std::string::npos) {
                headers = curl_slist_append(headers, line.c_str());
            }
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    }

    void SetForm(const std::vector<FormSection>& sections) {
        form = curl_mime_init(easy);
        for (const FormSection& section : sections) {
            curl_mimepart* part = curl_mime_addpart(form);
            curl_mime_name(part, section.name.c_str());
            curl_mime_data(part, section.data.data(), section.data.size());
            if (!section.contentType.empty()) {
                curl_mime_type(part, section.contentType.c_str());
            }
            if (!section.fileName.empty()) {
                curl_mime_filename(part, section.fileName.c_str());
            }
        }
        curl_easy_setopt(easy, CURLOPT_MIMEPOST, form);
    }

    /// Taking fewer bytes than are offered ends the transfer.
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* receiver) {
        Exchange& self = *static_cast<Exchange*>(receiver);
        if (count > self.sizeLimit - self.body.size()) {
            return 0;
        }
        self.body.append(bytes, count);
        return count;
    }

    template <class T>
    T Info(CURLINFO what) const {
        T value = 0;
        curl_easy_getinfo(easy, what, &value);
        return value;
    }

    std::vector<HttpHeader> AnswerHeaders() const {
        constexpr int LAST_REQUEST = -1;
        std::vector<HttpHeader> found;
        curl_header* header = nullptr;
        while ((header = curl_easy_nextheader(easy, CURLH_HEADER, LAST_REQUEST, header))) {
            found.push_back({header->name, std::string(Trim(header->value))});
        }
        return found;
    }

    CURLM* multi;
    std::weak_ptr<HttpTransfer> transfer;
    std::size_t sizeLimit;
    curl_slist* headers = nullptr;
    curl_mime* form = nullptr;
    std::string body;
};

CurlHttp::CurlHttp(Pace pace) : pace(pace) {}

CurlHttp::~CurlHttp() {
    exchanges.clear();
    if (multi) {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }
}

void CurlHttp::Start(const std::shared_ptr<HttpTransfer>& transfer) {
    if (!multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    exchanges.push_back(std::make_unique<Exchange>(multi, transfer));
    if (pace == Pace::Background) {
        // Sent now, a near server's answer is there by the next frame.
        Perform();
    }
}

void CurlHttp::Poll() {
    const auto isOver = [](const auto& exchange) { return exchange->IsOver(); };
    std::erase_if(exchanges, isOver);
    if (exchanges.empty()) {
        return;
    }
    while (Perform() && pace == Pace::WithinFrame) {
        curl_multi_poll(multi, nullptr, 0, WAIT_MILLISECONDS, nullptr);
    }
    for (const auto& exchange : exchanges) {
        exchange->Report();
    }
    std::erase_if(exchanges, isOver);
}

bool CurlHttp::Perform() {
    int running = 0;
    curl_multi_perform(multi, &running);
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        for (const auto& exchange : exchanges) {
            if (exchange->easy == message->easy_handle) {
                exchange->result = message->data.result;
            }
        }
    }
    return running > 0;
}

}  // namespace Ovlo
