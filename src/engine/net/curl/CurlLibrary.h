#pragma once

#include <curl/curl.h>

#include <string>

namespace Ovlo {

/// libcurl, loaded at its first use rather than at the start: with the libraries it brings, it
/// would cost every start several milliseconds before the title could show, and the title some
/// MiB. It loads on a thread of its own, so that no frame pays for it. Its functions have their own
/// names, without the prefix.
struct CurlLibrary {
    /// Begins loading the library, the first time; true once that is over and `Get` would not wait.
    static bool IsReady();
    /// Waits for the library. Null where it cannot be loaded, as `Problem` then tells.
    static const CurlLibrary* Get();
    static const std::string& Problem();

    /// Debian's name for it, in its package libcurl4.
    static constexpr const char* SONAME = "libcurl.so.4";
    /// Loads a library by that name on the spot; empty where it lacks anything. `problem` tells
    /// why.
    static CurlLibrary Open(const char* soname, std::string& problem);

    decltype(&curl_global_init) global_init;
    decltype(&curl_global_cleanup) global_cleanup;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_easy_nextheader) easy_nextheader;
    decltype(&curl_easy_pause) easy_pause;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
    decltype(&curl_mime_init) mime_init;
    decltype(&curl_mime_free) mime_free;
    decltype(&curl_mime_addpart) mime_addpart;
    decltype(&curl_mime_name) mime_name;
    decltype(&curl_mime_data) mime_data;
    decltype(&curl_mime_type) mime_type;
    decltype(&curl_mime_filename) mime_filename;
    decltype(&curl_url) url;
    decltype(&curl_url_cleanup) url_cleanup;
    decltype(&curl_url_set) url_set;
    decltype(&curl_url_get) url_get;
    decltype(&curl_free) free;
};

}  // namespace Ovlo
