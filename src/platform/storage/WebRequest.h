#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace vekt {

class CurlLibrary;

/// A GET of a file://, http:// or https:// URL on a worker thread; the main loop polls IsDone().
/// A file:// URL is read only when it names a file inside the data folder. Destroying an unfinished request
/// cancels it.
class WebRequest {
public:
    static std::shared_ptr<WebRequest> Get(std::string url);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    bool IsDone() const;
    /// Done, the transfer went through and, over http, the status was 2xx.
    bool Succeeded() const;
    /// The response body; empty until done and after a failure.
    const std::string& Text() const;
    /// Why the request failed; empty until done and after success.
    std::string Error() const;
    const std::string& Url() const { return url; }

private:
    explicit WebRequest(std::string url);
    void Run();
    void ReadDataFile(const CurlLibrary& curl);
    void Finish(std::string failure);

    const std::string url;
    // Written by the worker only, and read by others only once done is set.
    std::string text;
    std::string error;
    std::atomic<bool> done{false};
    std::atomic<bool> cancelled{false};
    std::thread worker;
};

}  // namespace vekt
