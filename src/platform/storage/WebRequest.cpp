/*
 * Fetches the text behind one URL on a worker thread and publishes the result through a single
 * flag. Get() starts Run(), which sends file URLs to ReadDataFile() and gives everything else to
 * libcurl. Every path ends in Finish(), which fills in the error and then sets done; the accessors
 * show the text and the error only after that. The destructor raises cancelled, which the transfer
 * callbacks poll, and then joins the worker.
 */
#include "platform/storage/WebRequest.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/storage/CurlLibrary.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

namespace vekt {

namespace {

// 64 * 1,048,576 = 67,108,864 bytes; Run() shifts it back by 20 to print 64 MiB.
constexpr std::size_t kMaxBodyBytes = 64u << 20;

// libcurl names the scheme in upper case in some versions and lower case in others.
bool IsHttp(const char* scheme) {
    if (!scheme) return false;
    // Only the first four letters count, so "HTTPS" becomes "http" and matches as well.
    std::string prefix(scheme, std::min<std::size_t>(std::strlen(scheme), 4));
    for (char& c : prefix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return prefix == "http";
}

/// A libcurl URL handle that cleans itself up.
class ParsedUrl {
public:
    explicit ParsedUrl(const CurlLibrary& curl) : curl_(curl), url_(curl.url()) {}
    ~ParsedUrl() {
        if (url_) curl_.urlCleanup(url_);
    }
    ParsedUrl(const ParsedUrl&) = delete;
    ParsedUrl& operator=(const ParsedUrl&) = delete;
    CURLU* get() const { return url_; }
    explicit operator bool() const { return url_ != nullptr; }

private:
    const CurlLibrary& curl_;
    CURLU* url_;
};

/// The scheme of the URL in lower case, as libcurl reads it; empty when it is not a URL.
std::string SchemeOf(const CurlLibrary& curl, const std::string& url) {
    const ParsedUrl parsed(curl);
    char* scheme = nullptr;
    // The flag lets a scheme parse even if this libcurl cannot transfer it. Text without a scheme
    // fails here and gives an empty result, so Run() passes it on to the transfer.
    if (!parsed ||
        curl.urlSet(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK ||
        curl.urlGet(parsed.get(), CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK) {
        return {};
    }
    std::string text = scheme;
    curl.free(scheme);
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

/// The file a file:// URL names, with links and ".." resolved, if it lies inside the data folder; the reason
/// otherwise. Scene data must not be able to read the player's other files.
std::optional<std::filesystem::path> DataFileOf(const CurlLibrary& curl, const std::string& url,
                                                std::string& reason) {
    const ParsedUrl parsed(curl);
    char* host = nullptr;
    char* path = nullptr;
    // The path is decoded before it is resolved, so an escaped ".." is seen as ".." by the folder
    // check below.
    if (!parsed || curl.urlSet(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl.urlGet(parsed.get(), CURLUPART_PATH, &path, CURLU_URLDECODE) != CURLUE_OK) {
        reason = "not a file URL";
        return std::nullopt;
    }
    const std::string decoded = path;
    curl.free(path);
    // A URL without a host makes this call fail, which counts as a local file, just like
    // "localhost".
    if (curl.urlGet(parsed.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK) {
        const std::string name = host;
        curl.free(host);
        if (!name.empty() && name != "localhost") {
            reason = "files of other hosts are not read";
            return std::nullopt;
        }
    }
    std::error_code ec;
    // canonical() needs the file to exist, so a missing file ends here with the system's message.
    const std::filesystem::path file = std::filesystem::canonical(PathFromUtf8(decoded), ec);
    if (ec) {
        reason = ec.message();
        return std::nullopt;
    }
    const std::filesystem::path root = std::filesystem::canonical(DataFolder(), ec);
    // Compared part by part, not as text: with the root /a/data, the file /a/data/x passes, while
    // /a/data2/x differs at the last part of the root. The root itself is refused because nothing
    // of the file's path is left over. ec must be tested too, since a failed lookup gives an empty
    // root, which would match every path.
    const auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    if (ec || rootEnd != root.end() || fileAt == file.end()) {
        reason = "only files inside the data folder " + PathToUtf8(DataFolder()) + " are read";
        return std::nullopt;
    }
    return file;
}

/// Where the worker's write callback puts the body.
struct Sink {
    const std::atomic<bool>* cancelled;
    std::string* text;
    bool overflow = false;
};

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    std::shared_ptr<WebRequest> request(new WebRequest(std::move(url)));
    try {
        // The thread holds a plain pointer, not a share in the request, so it does not keep the
        // request alive; the destructor's join keeps the pointer valid.
        request->worker = std::thread(&WebRequest::Run, request.get());
    } catch (const std::system_error& e) {
        // No worker exists here, so the calling thread finishes the request, and the caller gets
        // one that is already done.
        request->Finish(e.what());
    }
    return request;
}

WebRequest::WebRequest(std::string url_) : url(std::move(url_)) {}

WebRequest::~WebRequest() {
    // Set before the join, or the join would wait for the whole transfer to end.
    cancelled.store(true);
    if (worker.joinable()) worker.join();
}

bool WebRequest::IsDone() const { return done.load(std::memory_order_acquire); }

bool WebRequest::Succeeded() const { return IsDone() && error.empty(); }

const std::string& WebRequest::Text() const {
    static const std::string none;
    // The worker may still be appending to text, so callers get a static empty string until done
    // is set.
    return IsDone() ? text : none;
}

std::string WebRequest::Error() const { return IsDone() ? error : std::string(); }

void WebRequest::Finish(std::string failure) {
    error = std::move(failure);
    // Drops a partly received body, or the page that came with an HTTP error status.
    if (!error.empty()) text.clear();
    if (!error.empty() && !cancelled.load()) {
        Log::Warn("vekt: web GET %s failed: %s\n", url.c_str(), error.c_str());
    }
    // Must come last: the release pairs with the acquire in IsDone(), so a thread that sees done
    // also sees the final text and error.
    done.store(true, std::memory_order_release);
}

void WebRequest::ReadDataFile(const CurlLibrary& curl) {
    std::string reason;
    const std::optional<std::filesystem::path> file = DataFileOf(curl, url, reason);
    if (!file) return Finish(reason);
    std::optional<std::string> body = ReadTextFile(*file);
    if (!body) return Finish("cannot read " + PathToUtf8(*file));
    text = std::move(*body);
    Finish({});
}

void WebRequest::Run() {
    // Loaded here, on the worker, so that the main loop never waits for it.
    std::string unavailable;
    const CurlLibrary* library = CurlLibrary::Get(unavailable);
    if (!library) return Finish(unavailable);
    const CurlLibrary& lib = *library;
    if (SchemeOf(lib, url) == "file") return ReadDataFile(lib);
    const auto cleanup = [&lib](CURL* handle) { lib.easyCleanup(handle); };
    const std::unique_ptr<CURL, decltype(cleanup)> curl(lib.easyInit(), cleanup);
    if (!curl) return Finish("cannot start a transfer");
    char curlError[CURL_ERROR_SIZE] = "";
    Sink sink{&cancelled, &text};
    // The plus turns the lambda into a plain function pointer, which a C variadic call needs.
    // Returning fewer bytes than were offered makes libcurl abort the transfer.
    const auto onData = +[](char* data, std::size_t size, std::size_t count, void* user) -> std::size_t {
        auto* into = static_cast<Sink*>(user);
        const std::size_t bytes = size * count;
        if (into->cancelled->load()) return 0;
        if (into->text->size() + bytes > kMaxBodyBytes) {
            into->overflow = true;
            return 0;
        }
        into->text->append(data, bytes);
        return bytes;
    };
    // Called about once a second even while nothing arrives, so a cancel ends the transfer promptly.
    const auto onProgress = +[](void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) -> int {
        return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
    };
    CURL* handle = curl.get();
    lib.easySetopt(handle, CURLOPT_URL, url.c_str());
    lib.easySetopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps a redirect from leading to a file URL, which would bypass the data folder check.
    lib.easySetopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    lib.easySetopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    lib.easySetopt(handle, CURLOPT_MAXREDIRS, 5L);
    // Keeps libcurl from using signals for its timeouts; they would affect the whole process, not
    // just this thread.
    lib.easySetopt(handle, CURLOPT_NOSIGNAL, 1L);
    lib.easySetopt(handle, CURLOPT_CONNECTTIMEOUT, 10L);
    lib.easySetopt(handle, CURLOPT_TIMEOUT, 30L);
    lib.easySetopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    lib.easySetopt(handle, CURLOPT_ERRORBUFFER, curlError);
    lib.easySetopt(handle, CURLOPT_WRITEFUNCTION, onData);
    lib.easySetopt(handle, CURLOPT_WRITEDATA, static_cast<void*>(&sink));
    lib.easySetopt(handle, CURLOPT_NOPROGRESS, 0L);
    lib.easySetopt(handle, CURLOPT_XFERINFOFUNCTION, onProgress);
    lib.easySetopt(handle, CURLOPT_XFERINFODATA, static_cast<void*>(&cancelled));
    const CURLcode rc = lib.easyPerform(handle);
    // A cancel or an overflow also makes rc an error, so both are tested first to report the real
    // cause.
    if (cancelled.load()) return Finish("cancelled");
    if (sink.overflow) return Finish("the response is larger than " + std::to_string(kMaxBodyBytes >> 20) + " MiB");
    // The buffer holds the more detailed message but may stay empty; the general text for the code
    // then stands in.
    if (rc != CURLE_OK) return Finish(curlError[0] != '\0' ? curlError : lib.easyStrerror(rc));
    char* scheme = nullptr;
    lib.easyGetinfo(handle, CURLINFO_SCHEME, &scheme);
    long status = 0;
    lib.easyGetinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    // After redirects this is the status of the last response.
    if (IsHttp(scheme) && (status < 200 || status > 299)) return Finish("HTTP status " + std::to_string(status));
    Finish({});
}

}  // namespace vekt
