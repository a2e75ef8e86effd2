#include "engine/net/Url.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/text/Strings.h"

namespace Ovlo::Url {

namespace {

using Parsed = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

/// An address that is set over another is read relative to it.
bool Set(const Parsed& parsed, const std::string& url) {
    return url.find('\0') == std::string::npos &&
           curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
}

std::string Get(const Parsed& parsed, CURLUPart part, unsigned flags = 0) {
    char* text = nullptr;
    curl_url_get(parsed.get(), part, &text, flags);
    const std::string result = text ? text : "";
    curl_free(text);
    return result;
}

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
    const Parsed parsed(curl_url(), &curl_url_cleanup);
    if ((scheme != "http" && scheme != "https") || !Set(parsed, url)) {
        return "";
    }
    return Format("{0}://{1}:{2}", scheme, ToLower(Get(parsed, CURLUPART_HOST)),
                  Get(parsed, CURLUPART_PORT, CURLU_DEFAULT_PORT));
}

std::string Resolve(const std::string& base, const std::string& link) {
    const std::string escaped = Escape(Trim(link));
    if (!Scheme(escaped).empty()) {
        return escaped;
    }
    if (escaped.empty() || escaped.starts_with('#')) {
        return base.substr(0, base.find('#')) + escaped;
    }
    const Parsed parsed(curl_url(), &curl_url_cleanup);
    return Set(parsed, base) && Set(parsed, escaped) ? Get(parsed, CURLUPART_URL) : "";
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
