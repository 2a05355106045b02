#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace vekt {

/// Records what the sound device plays into a WAV file, in the device's own format, in step with the real-time
/// clock, so that a headless run (whose real time is simulated) can be listened to or measured. It sends SDL's disk
/// driver into a pipe that it reads: the device mixes only a little (the pipe and a mixer chunk, under a tenth of
/// a second) ahead of what the capture has read, so sounds land in the file at the moment of play they were
/// started, less that lead. Make it before the device opens.
class AudioCapture {
public:
    explicit AudioCapture(std::filesystem::path wavFile);
    ~AudioCapture();
    AudioCapture(const AudioCapture&) = delete;
    AudioCapture& operator=(const AudioCapture&) = delete;

    /// Empty while the capture works; otherwise what went wrong.
    const std::string& Error() const { return error_; }
    /// Takes what the device mixed up to `seconds` after it opened into the file.
    void CatchUp(double seconds);
    /// Completes the file and lets the device run on unrecorded until it closes; false (see Error) on a fault.
    bool Finish();

private:
    void Fail(const std::string& what);
    bool WriteHeader();

    std::filesystem::path wavFile_;
    std::filesystem::path pipeFolder_;
    std::ofstream wav_;
    int pipe_ = -1;
    std::uint16_t format_ = 0;  ///< SDL's format of the device; 0 until it is known.
    int rate_ = 0;
    int channels_ = 0;
    std::uint64_t bytes_ = 0;   ///< Sound bytes written to the file.
    bool finished_ = false;
    std::thread drain_;         ///< Reads and drops what the device writes after Finish, so it never blocks.
    std::string error_;
};

}  // namespace vekt
