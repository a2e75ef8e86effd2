/*
 * Loads libcurl at run time, once, on a thread of its own, and keeps its functions as a table of
 * pointers. The first call to IsReady, Get or Problem starts the load; IsReady only looks whether
 * it has ended, while the other two block until it has. All three share one future, whose result
 * never changes afterwards.
 */
#include "engine/net/curl/CurlLibrary.h"

#include <dlfcn.h>

#include <chrono>
#include <future>
#include <mutex>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/text/Strings.h"

namespace Ovlo {

namespace {

// An empty `problem` is the sign of success; `functions` is of use only then.
struct Loaded {
    CurlLibrary functions{};
    std::string problem;
};

const std::shared_future<Loaded>& Loading() {
    static std::once_flag once;
    static std::shared_future<Loaded> loading;
    std::call_once(once, [] {
        // `std::launch::async` matters: a deferred task would not run until someone called `get`,
        // and `IsReady` would never turn true.
        loading = std::async(std::launch::async, [] {
                      Loaded loaded;
                      loaded.functions = CurlLibrary::Open(CurlLibrary::SONAME, loaded.problem);
                      return loaded;
                  }).share();
    });
    return loading;
}

// The reference points into the shared state that the static future keeps alive, so the pointer
// `Get` hands out stays valid between calls.
const Loaded& Library() {
    return Loading().get();
}

}  // namespace

CurlLibrary CurlLibrary::Open(const char* soname, std::string& problem) {
    problem.clear();
    // RTLD_NOW resolves the library's own symbols here, so a broken one fails at this point and
    // not in the middle of a transfer. RTLD_LOCAL keeps its symbols from serving libraries loaded
    // later.
    void* const library = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        problem = Format("the game cannot go online without {0} (package libcurl4): {1}", soname,
                         dlerror());
        return {};
    }
    std::string missing;
    const auto find = [&](const char* name, auto& function) {
        // The pointer type comes from the field itself, so each name must be paired with the field
        // of that function: `dlsym` cannot tell a mismatch.
        function =
            reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
        if (!function) {
            missing += Format(" {0}", name);
        }
    };
    CurlLibrary functions{};
    find("curl_global_init", functions.global_init);
    find("curl_global_cleanup", functions.global_cleanup);
    find("curl_easy_init", functions.easy_init);
    find("curl_easy_cleanup", functions.easy_cleanup);
    find("curl_easy_setopt", functions.easy_setopt);
    find("curl_easy_getinfo", functions.easy_getinfo);
    find("curl_easy_strerror", functions.easy_strerror);
    find("curl_easy_nextheader", functions.easy_nextheader);
    find("curl_easy_pause", functions.easy_pause);
    find("curl_multi_init", functions.multi_init);
    find("curl_multi_cleanup", functions.multi_cleanup);
    find("curl_multi_add_handle", functions.multi_add_handle);
    find("curl_multi_remove_handle", functions.multi_remove_handle);
    find("curl_multi_perform", functions.multi_perform);
    find("curl_multi_poll", functions.multi_poll);
    find("curl_multi_info_read", functions.multi_info_read);
    find("curl_slist_append", functions.slist_append);
    find("curl_slist_free_all", functions.slist_free_all);
    find("curl_mime_init", functions.mime_init);
    find("curl_mime_free", functions.mime_free);
    find("curl_mime_addpart", functions.mime_addpart);
    find("curl_mime_name", functions.mime_name);
    find("curl_mime_data", functions.mime_data);
    find("curl_mime_type", functions.mime_type);
    find("curl_mime_filename", functions.mime_filename);
    find("curl_url", functions.url);
    find("curl_url_cleanup", functions.url_cleanup);
    find("curl_url_set", functions.url_set);
    find("curl_url_get", functions.url_get);
    find("curl_free", functions.free);
    // The table is whole or not given at all, so callers need not test single pointers. Every
    // absent name is gathered first, each with a leading space, which is why the message has none
    // before its second argument.
    if (!missing.empty()) {
        problem = Format("{0} cannot take the game online; it lacks{1}", soname, missing);
        return {};
    }
    // The library stays for the rest of the run: its threads and handles may outlive any caller.
    return functions;
}

// A wait of zero seconds returns at once, so a frame can ask this each time without stalling.
bool CurlLibrary::IsReady() {
    return Loading().wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Null means the load failed, and stays so for the rest of the run, as there is no second attempt.
const CurlLibrary* CurlLibrary::Get() {
    const Loaded& library = Library();
    if (library.problem.empty()) {
        return &library.functions;
    }
    // Said once, on the thread that asked; a listener of the log may not expect the loading one.
    static std::once_flag told;
    std::call_once(told, [&] { Log::Error(library.problem); });
    return nullptr;
}

// Blocks like `Get`, and is empty after a load that succeeded.
const std::string& CurlLibrary::Problem() {
    return Library().problem;
}

}  // namespace Ovlo
