#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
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
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/storage/TempFolder.h"

namespace vekt {
namespace {

constexpr std::uintmax_t kBytesPerSecond = 44100 * 4;
// What the mixer may already have handed to the device when a pause or stop is asked for.
constexpr std::uintmax_t kLatencyBytes = 3 * 1024 * 4;

// SDL's disk driver writes what would be heard, 16-bit stereo at 44.1 kHz, into a file as real time passes.
class DiskAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.string().c_str(), 1);
        WriteSineWav(folder / "tone.wav", 0.4);
        ApplicationOptions options;
        options.openAudio = true;
        app = std::make_unique<Application>(options);
        if (!AudioSystem::DeviceOpen()) GTEST_SKIP() << "SDL has no disk audio driver";
        clip = AudioClip::LoadFile(folder / "tone.wav");
        source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->clip = clip;
    }
    void TearDown() override {
        AudioListener::SetPause(false);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    }

    std::uintmax_t Written() const {
        std::error_code ec;
        const auto size = std::filesystem::file_size(output, ec);
        return ec ? 0 : size;
    }
    /// Waits (as the driver writes in real time) until the file holds at least `bytes`.
    void WaitForBytes(std::uintmax_t bytes) const {
        for (int i = 0; i < 1000 && Written() < bytes; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_GE(Written(), bytes);
    }
    /// The loudest sample written in [from, to) bytes, of one channel (0 left, 1 right) or of both (-1).
    int Loudest(std::uintmax_t from, std::uintmax_t to, int channel = -1) const {
        std::ifstream in(output, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(from));
        std::vector<std::int16_t> samples((to - from) / 2);
        in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
        int loudest = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            if (channel < 0 || static_cast<int>(i % 2) == channel) {
                loudest = std::max(loudest, std::abs(static_cast<int>(samples[i])));
            }
        }
        return loudest;
    }

    TempFolder folder;
    std::filesystem::path output = folder / "heard.raw";
    std::unique_ptr<Application> app;
    std::shared_ptr<const AudioClip> clip;
    AudioSource* source = nullptr;
};

TEST_F(DiskAudioTest, APlayedClipIsHeardThenEnds) {
    const auto start = Written();
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    WaitForBytes(start + kBytesPerSecond);
    EXPECT_GT(Loudest(start, start + kBytesPerSecond), 10000) << "the tone is near half of full scale";
    EXPECT_FALSE(source->IsPlaying()) << "a 0.4 s clip is over after a second";

    const auto after = Written();
    WaitForBytes(after + kBytesPerSecond / 4);
    EXPECT_EQ(Loudest(after, after + kBytesPerSecond / 4), 0);
}

TEST_F(DiskAudioTest, AShippedOggClipIsDecodedAndHeard) {
    auto chime = AudioClip::Load("sounds/collect_ball.ogg");
    ASSERT_TRUE(chime);
    const auto start = Written();
    source->PlayOneShot(chime);
    WaitForBytes(start + kBytesPerSecond);
    EXPECT_GT(Loudest(start, start + kBytesPerSecond), 8000);
}

TEST_F(DiskAudioTest, AClipAtAPointIsQuieterFarFromTheCameraAndLouderOnItsSide) {
    GameObject::Create("Eye")->AddComponent<Camera>();
    ASSERT_TRUE(Camera::Main());
    const Vector3 right = Camera::Main()->transform().Right();

    const auto near = Written();
    AudioSource::PlayClipAtPoint(clip, Vector3{0, 0, 0});
    WaitForBytes(near + kBytesPerSecond / 2);
    const int full = Loudest(near, near + kBytesPerSecond / 2);
    EXPECT_GT(full, 10000);

    const auto far = Written();
    AudioSource::PlayClipAtPoint(clip, right * 4.0f);
    WaitForBytes(far + kBytesPerSecond / 2);
    const int nearEar = Loudest(far, far + kBytesPerSecond / 2, 1);
    const int farEar = Loudest(far, far + kBytesPerSecond / 2, 0);
    EXPECT_NEAR(nearEar, full / 4, full / 20) << "a quarter as loud four units away";
    EXPECT_LT(farEar, nearEar / 2) << "panned to the right";
}

TEST_F(DiskAudioTest, VolumeAndStopReachTheSoundPlaying) {
    source->loop = true;
    source->volume = 0.25f;
    source->Play();
    const auto start = Written();
    WaitForBytes(start + kLatencyBytes + kBytesPerSecond / 4);
    const int quiet = Loudest(start + kLatencyBytes, start + kLatencyBytes + kBytesPerSecond / 4);
    EXPECT_GT(quiet, 2000);
    EXPECT_LT(quiet, 6000);

    source->Stop();
    const auto stopped = Written();
    WaitForBytes(stopped + kLatencyBytes + kBytesPerSecond / 4);
    EXPECT_EQ(Loudest(stopped + kLatencyBytes, stopped + kLatencyBytes + kBytesPerSecond / 4), 0);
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
    WaitForBytes(start + kLatencyBytes + kBytesPerSecond / 2);
    EXPECT_GT(Loudest(start + kLatencyBytes, start + kLatencyBytes + kBytesPerSecond / 2), 3000);
    EXPECT_TRUE(source->IsPlaying());

    AudioListener::SetPause(true);
    const auto paused = Written();
    WaitForBytes(paused + kLatencyBytes + kBytesPerSecond / 4);
    EXPECT_EQ(Loudest(paused + kLatencyBytes, paused + kLatencyBytes + kBytesPerSecond / 4), 0);
    EXPECT_TRUE(source->IsPlaying()) << "held";
    AudioListener::SetPause(false);

    auto* other = GameObject::Create("Radio")->AddComponent<AudioSource>();
    other->clip = second;
    other->Play();
    EXPECT_TRUE(other->IsPlaying());
    EXPECT_FALSE(source->IsPlaying()) << "the new piece took the stream";
    other->Stop();
    const auto stopped = Written();
    WaitForBytes(stopped + kLatencyBytes + kBytesPerSecond / 4);
    EXPECT_EQ(Loudest(stopped + kLatencyBytes, stopped + kLatencyBytes + kBytesPerSecond / 4), 0);
}

TEST_F(DiskAudioTest, TheGlobalPauseSilencesEverythingUntilLifted) {
    source->loop = true;
    source->Play();
    const auto start = Written();
    WaitForBytes(start + kBytesPerSecond / 4);

    AudioListener::SetPause(true);
    auto* late = GameObject::Create("Late")->AddComponent<AudioSource>();
    late->clip = clip;
    late->Play();
    AudioSource::PlayClipAtPoint(clip, Vector3{0, 0, 0});
    const auto paused = Written();
    WaitForBytes(paused + kLatencyBytes + kBytesPerSecond / 2);
    EXPECT_EQ(Loudest(paused + kLatencyBytes, paused + kLatencyBytes + kBytesPerSecond / 2), 0);
    EXPECT_TRUE(source->IsPlaying()) << "held";
    EXPECT_FALSE(late->IsPlaying()) << "nothing new starts under the pause";

    AudioListener::SetPause(false);
    const auto resumed = Written();
    WaitForBytes(resumed + kLatencyBytes + kBytesPerSecond / 4);
    EXPECT_GT(Loudest(resumed + kLatencyBytes, resumed + kLatencyBytes + kBytesPerSecond / 4), 10000);
}

}  // namespace
}  // namespace vekt
