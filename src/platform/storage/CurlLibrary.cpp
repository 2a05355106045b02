/*
 * Opens libcurl at run time and fills a table of function pointers through which callers reach it.
 * The first Get runs Load, and its outcome, the table or the failure text, answers every later
 * call.
 */
#include "platform/storage/CurlLibrary.h"

#include <mutex>

#include "platform/core/SharedLibrary.h"

namespace vekt {

namespace {

// The name of libcurl's ABI 4, which every libcurl since 7.16 keeps.
constexpr const char* kLibrary = "libcurl.so.4";

}  // namespace

const CurlLibrary* CurlLibrary::Get(std::string& reason) {
    static std::once_flag once;
    static CurlLibrary library;
    static std::string failure;
    // Threads arriving during the load wait here, and failure is written only inside it, so
    // reading it afterwards needs no lock. A failed load is not tried again.
    std::call_once(once, [] { failure = library.Load(); });
    reason = failure;
    return failure.empty() ? &library : nullptr;
}

std::string CurlLibrary::Load() {
    // Kept for the life of the process, as libcurl's global state is.
    static SharedLibrary library(kLibrary);
    decltype(&curl_global_init) globalInit = nullptr;
    library.Find("curl_global_init", globalInit);
    library.Find("curl_easy_init", easyInit);
    library.Find("curl_easy_setopt", easySetopt);
    library.Find("curl_easy_perform", easyPerform);
    library.Find("curl_easy_getinfo", easyGetinfo);
    library.Find("curl_easy_cleanup", easyCleanup);
    library.Find("curl_easy_strerror", easyStrerror);
    library.Find("curl_url", url);
    library.Find("curl_url_set", urlSet);
    library.Find("curl_url_get", urlGet);
    library.Find("curl_url_cleanup", urlCleanup);
    library.Find("curl_free", free);
    // Checked before the first call through the pointers, since a missing function would leave one
    // null.
    if (!library.Error().empty()) return library.Error();
    if (const CURLcode rc = globalInit(CURL_GLOBAL_DEFAULT); rc != CURLE_OK) return easyStrerror(rc);
    return {};
}

}  // namespace vekt
