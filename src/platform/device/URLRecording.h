#pragma once

#include <string>
#include <vector>

namespace vekt {

/// While one lives, Device::OpenURL writes each link down here instead of handing it to the system, so tests and
/// tools can follow a click path without starting a browser. The latest recording made is the one that records.
class URLRecording {
public:
    URLRecording();
    ~URLRecording();
    URLRecording(const URLRecording&) = delete;
    URLRecording& operator=(const URLRecording&) = delete;

    /// The links opened while it lived, oldest first.
    const std::vector<std::string>& URLs() const { return urls_; }

    /// The recording in force, or null when links go to the system.
    static URLRecording* Active() { return active_; }
    void Record(const std::string& url) { urls_.push_back(url); }

private:
    std::vector<std::string> urls_;
    URLRecording* previous_ = nullptr;
    static inline URLRecording* active_ = nullptr;
};

}  // namespace vekt
