#include "engine/net/Url.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/net/curl/CurlLibrary.h"
#include "engine/text/Strings.h"

namespace Ovlo::Url {

namespace {

/// libcurl's reading of an address, so that the network reads it alike.
class Parsed {
public:
    Parsed() : curl(CurlLibrary::Get()), handle(curl ? curl->url() : nullptr) {}
    ~Parsed() {
        if (handle) {
            curl->url_cleanup(handle);
        }
    }
    Parsed(const Parsed&) = delete;
    Parsed& operator=(const Parsed&) = delete;

    /// An address that is set over another is read relative to it.
    bool Set(const std::string& url) {
        return handle && url.find('\0') == std::string::npos &&
               curl->url_set(handle, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
    }

    std::string Get(CURLUPart part, unsigned flags = 0) const {
        char* text = nullptr;
        curl->url_get(handle, part, &text, flags);
        const std::string result = text ? text : "";
        curl->free(text);
        return result;
    }

private:
    const CurlLibrary* curl;
    CURLU* handle;
};

bool IsAlphanumericOr(std::string_view others, unsigned char c) {
    return (c < 0x80 && std::isalnum(c)) || others.find(char(c)) != std::string_view::npos;
}

}  // namespace

std::string Scheme(std::string_view url) {
    const std::string_view start = url.substr(0, url.find(':'));
    const bool isScheme = start.size() < url.size() && std::ranges::all_of(start, [](char c) {
                              return IsAlphanumericOr("+-.", c);
                          });
    return isScheme ? ToLower(start) : "";
}

std::string Origin(const std::string& url) {
    const std::string scheme = Scheme(url);
    if (scheme != "http" && scheme != "https") {
        return "";
    }
    Parsed parsed;
    if (!parsed.Set(url)) {
        return "";
    }
    return Format("{0}://{1}:{2}", scheme, ToLower(parsed.Get(CURLUPART_HOST)),
                  parsed.Get(CURLUPART_PORT, CURLU_DEFAULT_PORT));
}

std::string Resolve(const std::string& base, const std::string& link) {
    const std::string escaped = Escape(Trim(link));
    if (!Scheme(escaped).empty()) {
        return escaped;
    }
    if (escaped.empty() || escaped.starts_with('#')) {
        return base.substr(0, base.find('#')) + escaped;
    }
    Parsed parsed;
    return parsed.Set(base) && parsed.Set(escaped) ? parsed.Get(CURLUPART_URL) : "";
}

std::string Escape(std::string_view url) {
    std::string escaped;
    for (const unsigned char c : url) {
        const bool mayStand = IsAlphanumericOr("-._~:/?#[]@!$&'()*+,;=%", c);
        escaped += mayStand ? std::string(1, char(c)) : Format("%{0:X2}", int(c));
    }
    return escaped;
}

}  // namespace Ovlo::Url
