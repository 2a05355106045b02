/*
 * Records by pulling sound out of a named pipe that SDL's disk driver writes into. The constructor
 * makes the pipe and points the driver at it through environment variables, CatchUp copies as many
 * bytes as the given time is worth behind a WAV header, and Finish rewrites that header with the
 * final size. Finish then leaves the pipe to a thread that empties it until the writer closes. The
 * first fault is kept in error_, which stops the recording and makes Finish remove the file.
 */
#include "platform/audio/AudioCapture.h"

#include <SDL.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/MixerLibrary.h"

namespace vekt {

namespace {

// A small pipe keeps the device's lead over the capture to about two mixer chunks.
constexpr int kPipeBytes = 16384;
constexpr std::uint16_t kWavPcm = 1;
constexpr std::uint16_t kWavFloat = 3;

// Puts the lowest byte first, as WAV wants, whatever the byte order of the machine: 18 in 4 bytes
// goes out as 18, 0, 0, 0.
void PutLittle(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xffu));
}

}  // namespace

AudioCapture::AudioCapture(std::filesystem::path wavFile) : wavFile_(std::move(wavFile)) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vekt-capture-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        Fail(std::string("cannot make a folder for the pipe: ") + std::strerror(errno));
        return;
    }
    pipeFolder_ = pattern;
    const std::filesystem::path fifo = pipeFolder_ / "device";
    if (mkfifo(fifo.c_str(), 0600) != 0) {
        Fail(std::string("cannot make a pipe: ") + std::strerror(errno));
        return;
    }
    // Opened without waiting for a writer, then made blocking, so that reading waits for the device's mixing.
    pipe_ = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    if (pipe_ < 0) {
        Fail(std::string("cannot open the pipe: ") + std::strerror(errno));
        return;
    }
    fcntl(pipe_, F_SETFL, fcntl(pipe_, F_GETFL) & ~O_NONBLOCK);
    fcntl(pipe_, F_SETPIPE_SZ, kPipeBytes);
    // Truncates only now, so that a failure to make the pipe leaves an older recording in place.
    wav_.open(wavFile_, std::ios::binary | std::ios::trunc);
    if (!wav_) {
        Fail("cannot write " + wavFile_.string());
        return;
    }
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", fifo.c_str(), 1);
    // The driver waits for the pipe instead of for the clock.
    setenv("SDL_DISKAUDIODELAY", "0", 1);
}

AudioCapture::~AudioCapture() {
    Finish();
    // The thread ends once no writer holds the pipe, so this waits until the device is closed. The
    // descriptor may be closed only after that, as the thread still reads from it.
    if (drain_.joinable()) drain_.join();
    if (pipe_ >= 0) close(pipe_);
    std::error_code ignored;
    if (!pipeFolder_.empty()) std::filesystem::remove_all(pipeFolder_, ignored);
}

void AudioCapture::Fail(const std::string& what) {
    if (error_.empty()) error_ = what;
}

void AudioCapture::CatchUp(double seconds) {
    // After Finish the drain thread reads the pipe, and a second reader would split the bytes with
    // it.
    if (!error_.empty() || finished_ || !AudioSystem::DeviceOpen()) return;
    if (format_ == 0) {
        if (MixerLibrary::Loaded().querySpec(&rate_, &format_, &channels_) == 0) {
            return Fail("no device to record");
        }
        if (!WriteHeader()) return;
    }
    const std::uint64_t frameBytes = static_cast<std::uint64_t>(channels_) * (SDL_AUDIO_BITSIZE(format_) / 8);
    // The target counts from the device's opening, not from the last call, so rounding does not
    // add up. Half a second at 44100 Hz in stereo floats is 22050 frames of 8 bytes, 176400 bytes
    // in total; a call with an earlier time reads nothing.
    const auto frames = static_cast<std::uint64_t>(std::llround(std::max(seconds, 0.0) * rate_));
    std::vector<char> buffer(kPipeBytes);
    while (bytes_ < frames * frameBytes) {
        const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), frames * frameBytes - bytes_));
        const ssize_t got = read(pipe_, buffer.data(), want);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return Fail("the device stopped writing");
        wav_.write(buffer.data(), got);
        bytes_ += static_cast<std::uint64_t>(got);
    }
    if (!wav_) Fail("cannot write " + wavFile_.string());
}

bool AudioCapture::WriteHeader() {
    const std::uint32_t bits = SDL_AUDIO_BITSIZE(format_);
    // The header is 46 bytes long and the RIFF size leaves out the first 8, hence 38 more than the
    // data. The cap keeps that sum within 32 bits for a longer recording.
    const auto size = static_cast<std::uint32_t>(std::min<std::uint64_t>(bytes_, 0xffffffffu - 38));
    wav_.seekp(0);
    wav_.write("RIFF", 4);
    PutLittle(wav_, 38 + size, 4);
    wav_.write("WAVEfmt ", 8);
    PutLittle(wav_, 18, 4);
    PutLittle(wav_, SDL_AUDIO_ISFLOAT(format_) ? kWavFloat : kWavPcm, 2);
    PutLittle(wav_, static_cast<std::uint32_t>(channels_), 2);
    PutLittle(wav_, static_cast<std::uint32_t>(rate_), 4);
    PutLittle(wav_, static_cast<std::uint32_t>(rate_ * channels_) * bits / 8, 4);
    PutLittle(wav_, static_cast<std::uint32_t>(channels_) * bits / 8, 2);
    PutLittle(wav_, bits, 2);
    PutLittle(wav_, 0, 2);  // No extension: readers of float WAV expect the field.
    wav_.write("data", 4);
    PutLittle(wav_, size, 4);
    if (!wav_) Fail("cannot write " + wavFile_.string());
    return error_.empty();
}

bool AudioCapture::Finish() {
    if (finished_) return error_.empty();
    finished_ = true;
    if (wav_.is_open()) {
        if (format_ == 0) Fail("no sound device was open to record");
        if (format_ != 0) WriteHeader();
        wav_.close();
        if (!wav_) Fail("cannot write " + wavFile_.string());
        std::error_code ignored;
        if (!error_.empty()) std::filesystem::remove(wavFile_, ignored);
    }
    if (pipe_ >= 0) {
        drain_ = std::thread([fd = pipe_] {
            char sink[4096];
            for (;;) {
                const ssize_t got = read(fd, sink, sizeof sink);
                if (got == 0 || (got < 0 && errno != EINTR)) break;
            }
        });
    }
    return error_.empty();
}

}  // namespace vekt
