/*
 * Checks when a sound counts as playing, using a half-second clip and stepped application time
 * instead of a sound device. Each test starts sounds through an AudioSource, steps the application
 * past or short of the clip's end, and asks the source or AudioVoices what is still going. Pause
 * and time scale are static state that outlasts a test, so they are put back afterwards.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include "SineClip.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioVoices.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/TempFolder.h"
#include "platform/time/Time.h"

namespace vekt {
namespace {

// With no device, sounds last their clip's length of the application's real time (headless: 1/60 s a frame).
class AudioClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteSineWav(folder / "half.wav", 0.5);
        clip = AudioClip::LoadFile(folder / "half.wav");
        ASSERT_TRUE(clip);
        source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->clip = clip;
    }
    // Runs even when a test fails halfway, so a pause left on cannot stop the next test's sounds
    // from starting.
    void TearDown() override { AudioListener::SetPause(false); }

    TempFolder folder;
    Application app;
    std::shared_ptr<const AudioClip> clip;
    AudioSource* source = nullptr;
};

TEST_F(AudioClockTest, AClipPlaysForItsLengthOfRealTime) {
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // 0.4 s is short of the clip's 0.5 s; the further 0.15 s makes 0.55 s and passes its end.
    app.StepSeconds(0.4f);
    EXPECT_TRUE(source->IsPlaying());
    app.StepSeconds(0.15f);
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioClockTest, TheGameClockDoesNotStretchAClip) {
    // With the scale at zero game time stands still, so only real time can bring the clip to its
    // end.
    Time::SetTimeScale(0.0f);
    source->Play();
    app.StepSeconds(0.55f);
    Time::SetTimeScale(1.0f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioClockTest, ALoopingClipPlaysUntilStopped) {
    source->loop = true;
    source->Play();
    app.StepSeconds(2.0f);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioClockTest, OneShotsAreNotTheSourcesClip) {
    source->PlayOneShot(clip, 0.5f);
    EXPECT_FALSE(source->IsPlaying());
    source->clip = nullptr;
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

// A button's click goes on when the click loads another scene and its source goes with the old one.
TEST_F(AudioClockTest, ADetachedSoundOutlivesItsSourceAndOneShotsDoNot) {
    source->PlayOneShot(clip);
    source->PlayDetached();
    EXPECT_EQ(AudioVoices::Sounding(*clip), 2);
    Destroy(&source->gameObject());
    // The count is taken after a frame has run, by which time the destroyed source has let go of
    // its one-shot.
    app.Frame();
    EXPECT_EQ(AudioVoices::Sounding(*clip), 1);
    app.StepSeconds(0.6f);
    EXPECT_EQ(AudioVoices::Sounding(*clip), 0) << "it still ends with its clip";
}

TEST_F(AudioClockTest, ThePauseHoldsSoundsAndStartsNoNewOne) {
    source->Play();
    app.StepSeconds(0.25f);
    AudioListener::SetPause(true);
    EXPECT_TRUE(AudioListener::Paused());
    // Six times the clip's length: if the pause did not hold the sound's clock, it would have
    // ended here.
    app.StepSeconds(3.0f);
    EXPECT_TRUE(source->IsPlaying()) << "held, not ended";

    auto* other = GameObject::Create("Other")->AddComponent<AudioSource>();
    other->clip = clip;
    other->Play();
    EXPECT_FALSE(other->IsPlaying());

    AudioListener::SetPause(false);
    // The clip had played 0.25 s before the pause, so 0.2 s more makes 0.45 s and the next 0.1 s
    // makes 0.55 s.
    app.StepSeconds(0.2f);
    EXPECT_TRUE(source->IsPlaying());
    app.StepSeconds(0.1f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioClockTest, AMachineWithoutASoundCardOpensNoDeviceAndKeepsTime) {
    const char* driver = getenv("SDL_AUDIODRIVER");
    // Copied at once, because setenv may invalidate the pointer that getenv returned.
    const std::string saved = driver ? driver : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioSystem system;
    EXPECT_FALSE(system.Open());
    EXPECT_FALSE(AudioSystem::DeviceOpen());
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);

    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    app.StepSeconds(0.55f);
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace vekt
