#pragma once

#include <curl/curl.h>

#include <string>

namespace vekt {

/// libcurl, loaded by the first transfer that needs it rather than with the program: it brings twenty-odd
/// libraries of its own (TLS, Kerberos, LDAP and more) whose loading would otherwise cost every start of the
/// game about a third of its time before main, for requests most starts never make.
class CurlLibrary {
public:
    /// The library, loaded and initialised once for the process; null when it cannot be, and then why in
    /// reason. Safe to call from any thread.
    static const CurlLibrary* Get(std::string& reason);

    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_perform) easyPerform = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_url) url = nullptr;
    decltype(&curl_url_set) urlSet = nullptr;
    decltype(&curl_url_get) urlGet = nullptr;
    decltype(&curl_url_cleanup) urlCleanup = nullptr;
    decltype(&curl_free) free = nullptr;

private:
    CurlLibrary() = default;
    /// Empty when every function was found and the library initialised.
    std::string Load();
};

}  // namespace vekt
