/*
 * Listens to the real mixer output by having SDL's disk driver write it to a file, then measures
 * the loudest sample in chosen stretches of that file. A test notes the file's size, starts or
 * stops a sound, waits for enough new bytes and calls Loudest on the range between. Where a sound
 * is changed or stopped midway, the range begins latencyBytes later, past what was already on its
 * way to the device. The generated tone peaks at 16000, from which most expected levels follow.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "SineClip.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/MixerLibrary.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/storage/TempFolder.h"
#include "support/LoadedLibrary.h"

namespace vekt {
namespace {

// Samples on the scale of 16-bit sound, whatever the device's own format.
constexpr double kFullScale = 32767.0;

// SDL's disk driver writes what would be heard, stereo at 44.1 kHz in the mixer's format, into a file as real time
// passes.
class DiskAudioTest : public ::testing::Test {
protected:
    // The driver and its file must be set before the Application is made, since that opens the
    // device. A skip here leaves out the test body, but TearDown still runs.
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.string().c_str(), 1);
        WriteSineWav(folder / "tone.wav", 0.4);
        ApplicationOptions options;
        options.openAudio = true;
        app = std::make_unique<Application>(options);
        if (!AudioSystem::DeviceOpen()) GTEST_SKIP() << "SDL has no disk audio driver";
        int rate = 0;
        int channels = 0;
        MixerLibrary::Loaded().querySpec(&rate, &format, &channels);
        // The mixer may have settled on a format other than 16-bit, so sizes come from what it
        // reports: 2 bytes a sample for 16-bit, 4 for 32-bit float.
        sampleBytes = SDL_AUDIO_BITSIZE(format) / 8;
        // For 16-bit stereo at 44100 Hz this is 44100 * 2 * 2 = 176400 bytes.
        bytesPerSecond = static_cast<std::uintmax_t>(rate * channels * sampleBytes);
        // Three stretches of 1024 frames, 12288 bytes in 16-bit stereo, which is about 70 ms at
        // 44.1 kHz.
        latencyBytes = 3 * 1024 * static_cast<std::uintmax_t>(channels * sampleBytes);
        clip = AudioClip::LoadFile(folder / "tone.wav");
        source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->clip = clip;
    }
    void TearDown() override {
        AudioListener::SetPause(false);
        // Keeps a disk device opened later in the process from writing into this test's temporary
        // folder.
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    }

    // An error, such as the file not being there yet, counts as nothing written, so waiting can
    // begin before the first byte.
    std::uintmax_t Written() const {
        std::error_code ec;
        const auto size = std::filesystem::file_size(output, ec);
        return ec ? 0 : size;
    }
    /// Waits (as the driver writes in real time) until the file holds at least `bytes`.
    void WaitForBytes(std::uintmax_t bytes) const {
        // Gives up after 1000 naps of 10 ms, about ten seconds, so a stalled device fails the test
        // rather than hanging it.
        for (int i = 0; i < 1000 && Written() < bytes; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_GE(Written(), bytes);
    }
    /// The loudest sample written in [from, to) bytes, of one channel (0 left, 1 right) or of both (-1).
    int Loudest(std::uintmax_t from, std::uintmax_t to, int channel = -1) const {
        std::ifstream in(output, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(from));
        std::vector<char> bytes(to - from);
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        const std::size_t count = bytes.size() / static_cast<std::size_t>(sampleBytes);
        double loudest = 0.0;
        for (std::size_t i = 0; i < count; ++i) {
            if (channel >= 0 && static_cast<int>(i % 2) != channel) continue;
            double sample = 0.0;
            if (SDL_AUDIO_ISFLOAT(format)) {
                float f = 0.0f;
                std::memcpy(&f, bytes.data() + i * 4, 4);
                // Brings float samples to the 16-bit scale so that one set of thresholds serves
                // both formats: 0.5 becomes about 16384.
                sample = static_cast<double>(f) * kFullScale;
            } else {
                std::int16_t s16 = 0;
                std::memcpy(&s16, bytes.data() + i * 2, 2);
                sample = s16;
            }
            loudest = std::max(loudest, std::fabs(sample));
        }
        return static_cast<int>(std::lround(loudest));
    }

    Uint16 format = 0;
    int sampleBytes = 2;
    std::uintmax_t bytesPerSecond = 44100 * 4;
    /// What the mixer may already have handed to the device when a pause or stop is asked for.
    std::uintmax_t latencyBytes = 3 * 1024 * 4;
    // Members are destroyed in reverse order, so the application goes before the folder its output
    // file lies in. The folder must also precede output, whose initializer uses it.
    TempFolder folder;
    std::filesystem::path output = folder / "heard.raw";
    std::unique_ptr<Application> app;
    std::shared_ptr<const AudioClip> clip;
    AudioSource* source = nullptr;
};

// The mixer and the fifteen-odd libraries it brings load with the sound device, after the first picture,
// rather than with the program.
TEST(MixerLoadingTest, TheMixerLoadsWithTheSoundDevice) {
    // A plain TEST, because the fixture's SetUp would already have brought the mixer in. The dummy
    // driver lets the device open on a machine without sound hardware.
    ExpectLoadedOnlyBy("libSDL2_mixer", [] {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        AudioSystem audio;
        return audio.Open();
    });
}

TEST_F(DiskAudioTest, APlayedClipIsHeardThenEnds) {
    // Taken before Play, so the whole sound lies after this offset.
    const auto start = Written();
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    WaitForBytes(start + bytesPerSecond);
    EXPECT_GT(Loudest(start, start + bytesPerSecond), 10000) << "the tone is near half of full scale";
    EXPECT_FALSE(source->IsPlaying()) << "a 0.4 s clip is over after a second";

    // A fresh offset after the clip's end: the quarter second from here must be pure silence.
    const auto after = Written();
    WaitForBytes(after + bytesPerSecond / 4);
    EXPECT_EQ(Loudest(after, after + bytesPerSecond / 4), 0);
}

// Forty tones at half of full scale at once would add up to twenty times full scale.
TEST_F(DiskAudioTest, ManySoundsAtOnceStayBelowFullScale) {
    const auto start = Written();
    for (int i = 0; i < 40; ++i) AudioSource::PlayClipAtPoint(clip, Vector3{0, 0, 0});
    WaitForBytes(start + bytesPerSecond);
    const int loudest = Loudest(start, start + bytesPerSecond);
    // The bounds are about 31129 and 26214. Without limiting, samples clipped at full scale would
    // reach 32767 and break the upper one.
    EXPECT_LT(loudest, 0.95 * kFullScale);
    EXPECT_GT(loudest, 0.8 * kFullScale) << "limited, not silenced";
}

// A burst of the same short sound (balls collected together) adds up to no more than a few of it.
TEST_F(DiskAudioTest, OneSourcePlaysOnlyAFewOfOneClipAtOnce) {
    // At a tenth of the volume even all ten shots would add up to 16000, under half of full scale,
    // so the limiter cannot be what keeps the sum down.
    source->volume = 0.1f;
    const auto start = Written();
    for (int i = 0; i < 10; ++i) source->PlayOneShot(clip);
    WaitForBytes(start + bytesPerSecond);
    const int loudest = Loudest(start, start + bytesPerSecond);
    const int one = 1600;  // A tenth of the tone's amplitude.
    // The shots start together, so their peaks add up. Ten percent either way allows for rounding
    // and mixing while still telling a cap from the full ten shots.
    EXPECT_GT(loudest, AudioSource::kOneShotsOfAClip * one * 9 / 10);
    EXPECT_LT(loudest, AudioSource::kOneShotsOfAClip * one * 11 / 10);
}

TEST_F(DiskAudioTest, AShippedOggClipIsDecodedAndHeard) {
    auto chime = AudioClip::Load("sounds/collect_ball.ogg");
    ASSERT_TRUE(chime);
    const auto start = Written();
    source->PlayOneShot(chime);
    WaitForBytes(start + bytesPerSecond);
    EXPECT_GT(Loudest(start, start + bytesPerSecond), 8000);
}

TEST_F(DiskAudioTest, AClipAtAPointIsQuieterFarFromTheCameraAndLouderOnItsSide) {
    GameObject::Create("Eye")->AddComponent<Camera>();
    ASSERT_TRUE(Camera::Main());
    // Placing the sound along the camera's own right keeps the test independent of which way a new
    // camera faces.
    const Vector3 right = Camera::Main()->transform().Right();

    const auto near = Written();
    AudioSource::PlayClipAtPoint(clip, Vector3{0, 0, 0});
    WaitForBytes(near + bytesPerSecond / 2);
    const int full = Loudest(near, near + bytesPerSecond / 2);
    EXPECT_GT(full, 10000);

    const auto far = Written();
    AudioSource::PlayClipAtPoint(clip, right * 4.0f);
    WaitForBytes(far + bytesPerSecond / 2);
    const int nearEar = Loudest(far, far + bytesPerSecond / 2, 1);
    const int farEar = Loudest(far, far + bytesPerSecond / 2, 0);
    // If the near sound peaks at 16000, the far one must come to 4000, give or take 800, in the
    // right channel.
    EXPECT_NEAR(nearEar, full / 4, full / 20) << "a quarter as loud four units away";
    EXPECT_LT(farEar, nearEar / 2) << "panned to the right";
}

TEST_F(DiskAudioTest, VolumeAndStopReachTheSoundPlaying) {
    source->loop = true;
    source->volume = 0.25f;
    source->Play();
    const auto start = Written();
    WaitForBytes(start + latencyBytes + bytesPerSecond / 4);
    // A quarter of the tone's 16000 is 4000, in the middle of the band checked here.
    const int quiet = Loudest(start + latencyBytes, start + latencyBytes + bytesPerSecond / 4);
    EXPECT_GT(quiet, 2000);
    EXPECT_LT(quiet, 6000);

    source->Stop();
    const auto stopped = Written();
    // Sound mixed before the stop may still reach the file, so silence is only asked for after the
    // latency stretch.
    WaitForBytes(stopped + latencyBytes + bytesPerSecond / 4);
    EXPECT_EQ(Loudest(stopped + latencyBytes, stopped + latencyBytes + bytesPerSecond / 4), 0);
}

// Music is long: it streams, one piece at a time.
TEST_F(DiskAudioTest, MusicStreamsOnePieceAtATimeAndThePauseHoldsIt) {
    auto first = AudioClip::Load("music/drift.ogg");
    auto second = AudioClip::Load("music/bounce.ogg");
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(first->Streamed());
    source->clip = first;
    source->Play();
    const auto start = Written();
    WaitForBytes(start + latencyBytes + bytesPerSecond / 2);
    EXPECT_GT(Loudest(start + latencyBytes, start + latencyBytes + bytesPerSecond / 2), 3000);
    EXPECT_TRUE(source->IsPlaying());

    AudioListener::SetPause(true);
    const auto paused = Written();
    WaitForBytes(paused + latencyBytes + bytesPerSecond / 4);
    EXPECT_EQ(Loudest(paused + latencyBytes, paused + latencyBytes + bytesPerSecond / 4), 0);
    EXPECT_TRUE(source->IsPlaying()) << "held";
    // Lifted before the second piece starts, because a sound asked for under the pause does not
    // start.
    AudioListener::SetPause(false);

    auto* other = GameObject::Create("Radio")->AddComponent<AudioSource>();
    other->clip = second;
    other->Play();
    EXPECT_TRUE(other->IsPlaying());
    EXPECT_FALSE(source->IsPlaying()) << "the new piece took the stream";
    // Silence after this also shows that the first piece does not come back once the stream is
    // free.
    other->Stop();
    const auto stopped = Written();
    WaitForBytes(stopped + latencyBytes + bytesPerSecond / 4);
    EXPECT_EQ(Loudest(stopped + latencyBytes, stopped + latencyBytes + bytesPerSecond / 4), 0);
}

TEST_F(DiskAudioTest, TheGlobalPauseSilencesEverythingUntilLifted) {
    // Looping keeps the 0.4 s tone from running out by itself, so silence can only come from the
    // pause and sound can return after it.
    source->loop = true;
    source->Play();
    const auto start = Written();
    WaitForBytes(start + bytesPerSecond / 4);

    AudioListener::SetPause(true);
    auto* late = GameObject::Create("Late")->AddComponent<AudioSource>();
    late->clip = clip;
    // Both ways of starting a sound are tried under the pause: a source's own clip and a clip at a
    // point.
    late->Play();
    AudioSource::PlayClipAtPoint(clip, Vector3{0, 0, 0});
    const auto paused = Written();
    WaitForBytes(paused + latencyBytes + bytesPerSecond / 2);
    EXPECT_EQ(Loudest(paused + latencyBytes, paused + latencyBytes + bytesPerSecond / 2), 0);
    EXPECT_TRUE(source->IsPlaying()) << "held";
    EXPECT_FALSE(late->IsPlaying()) << "nothing new starts under the pause";

    AudioListener::SetPause(false);
    const auto resumed = Written();
    WaitForBytes(resumed + latencyBytes + bytesPerSecond / 4);
    EXPECT_GT(Loudest(resumed + latencyBytes, resumed + latencyBytes + bytesPerSecond / 4), 10000);
}

}  // namespace
}  // namespace vekt
