/*
 * Judges, joins and escapes web addresses. Scheme, Escape and IsLoopback work on the text alone,
 * while Origin and the joining of relative links in Resolve go through a short-lived Parsed, which
 * waits for libcurl to load and gives an empty result where it is missing. The other checks build
 * on Scheme: an empty one marks a link as relative, and anything but http or https has no origin
 * and is no loopback.
 */
#include "engine/net/Url.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>

#include "engine/net/curl/CurlLibrary.h"
#include "engine/text/Strings.h"

namespace Ovlo::Url {

namespace {

constexpr std::size_t npos = std::string_view::npos;

/// libcurl's reading of an address, so that the network reads it alike.
class Parsed {
public:
    // `curl` is declared before `handle` and so is set first, which the second initialiser relies
    // on. Without the library both stay null and `Set` returns false.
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

    // Needs a `Set` that succeeded, since `curl` is not checked here. A part the address lacks
    // leaves `text` null and comes back empty; libcurl allocates the text, so its own `free` must
    // release it.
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
    // The ASCII bound keeps the locale from letting accented letters through.
    return (c < 0x80 && std::isalnum(c)) || others.find(char(c)) != std::string_view::npos;
}

/// 127.0.0.0/8 in dotted decimal, four parts of 0 to 255.
bool IsLoopbackIPv4(std::string_view host) {
    std::vector<int> parts;
    for (const std::string& part : Split(host, '.')) {
        // Three digits at most keep `std::stoi` from overflowing; 999 still passes here and falls
        // to the check against 255. A short form such as 127.1 fails on its two parts.
        if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != npos) {
            return false;
        }
        parts.push_back(std::stoi(part));
    }
    return parts.size() == 4 && parts[0] == 127 &&
           std::ranges::all_of(parts, [](int part) { return part <= 255; });
}

}  // namespace

std::string Scheme(std::string_view url) {
    // Without a colon `start` is the whole text, and the size test fails. In "a/b:c" the slash
    // rules a scheme out.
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

// Read from the text alone, without libcurl: the deployment's addresses are judged at the start,
// before the library has loaded. A host that it reads otherwise than libcurl would is refused.
bool IsLoopback(std::string_view url) {
    const std::string scheme = Scheme(url);
    if (scheme != "http" && scheme != "https") {
        return false;
    }
    std::string_view authority = url.substr(url.find(':') + 1);
    if (!authority.starts_with("//")) {
        return false;
    }
    authority = authority.substr(2);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (authority.find('@') != npos) {
        return false;
    }
    // An IPv6 host is in brackets, so its colons are not the port's.
    const std::size_t hostEnd = authority.starts_with('[') ? authority.find(']') + 1 : 0;
    // For "[::1]:8080" the search starts at 5, past the bracket, and finds the port's colon. An
    // unclosed bracket wraps `npos + 1` to 0, which cuts the host short so that it matches nothing
    // below.
    const std::size_t colon = authority.find(':', hostEnd);
    const std::string_view host = authority.substr(0, colon);
    const std::string_view port = colon == npos ? std::string_view() : authority.substr(colon + 1);
    if (port.find_first_not_of("0123456789") != npos) {
        return false;
    }
    return ToLower(host) == "localhost" || host == "[::1]" || IsLoopbackIPv4(host);
}

bool IsPrivate(std::string_view url) {
    return Scheme(url) == "https" || IsLoopback(url);
}

std::string Escape(std::string_view url) {
    std::string escaped;
    for (const unsigned char c : url) {
        // The percent sign may stand, so "%20" is not escaped twice. Other bytes go one by one: a
        // two-byte "é" becomes "%C3%A9".
        const bool mayStand = IsAlphanumericOr("-._~:/?#[]@!$&'()*+,;=%", c);
        escaped += mayStand ? std::string(1, char(c)) : Format("%{0:X2}", int(c));
    }
    return escaped;
}

}  // namespace Ovlo::Url
