#include "platform/storage/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>
#include <type_traits>

namespace vekt {

namespace {

// The name of libcurl's ABI 4, which every libcurl since 7.16 keeps.
constexpr const char* kLibrary = "libcurl.so.4";

}  // namespace

const CurlLibrary* CurlLibrary::Get(std::string& reason) {
    static std::once_flag once;
    static CurlLibrary library;
    static std::string failure;
    std::call_once(once, [] { failure = library.Load(); });
    reason = failure;
    return failure.empty() ? &library : nullptr;
}

std::string CurlLibrary::Load() {
    // Kept for the life of the process, as libcurl's global state is.
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        return std::string("cannot load ") + kLibrary + (why ? std::string(": ") + why : std::string());
    }
    decltype(&curl_global_init) globalInit = nullptr;
    const char* missing = nullptr;
    const auto find = [&](const char* name, auto& into) {
        into = reinterpret_cast<std::remove_reference_t<decltype(into)>>(dlsym(library, name));
        if (!into && !missing) missing = name;
    };
    find("curl_global_init", globalInit);
    find("curl_easy_init", easyInit);
    find("curl_easy_setopt", easySetopt);
    find("curl_easy_perform", easyPerform);
    find("curl_easy_getinfo", easyGetinfo);
    find("curl_easy_cleanup", easyCleanup);
    find("curl_easy_strerror", easyStrerror);
    find("curl_url", url);
    find("curl_url_set", urlSet);
    find("curl_url_get", urlGet);
    find("curl_url_cleanup", urlCleanup);
    find("curl_free", free);
    if (missing) return std::string(kLibrary) + " has no " + missing;
    if (const CURLcode rc = globalInit(CURL_GLOBAL_DEFAULT); rc != CURLE_OK) return easyStrerror(rc);
    return {};
}

}  // namespace vekt
