#include <gtest/gtest.h>

#include <vector>

#include "SineClip.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioVoices.h"
#include "platform/storage/TempFolder.h"

namespace vekt {
namespace {

// With no device, sounds last their clip's length of the application's real time (headless: 1/60 s a frame).
class VoicePoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteSineWav(folder / "long.wav", 2.0);
        clip = AudioClip::LoadFile(folder / "long.wav");
        ASSERT_TRUE(clip);
    }
    void TearDown() override {
        for (int id : started) AudioVoices::Stop(id);
    }
    int Start(float volume, bool loop = false) {
        const int id = AudioVoices::Start(clip, loop, VoiceMix{volume, 1.0f, 1.0f});
        started.push_back(id);
        return id;
    }
    /// Fills every voice, one frame apart so their ages differ.
    std::vector<int> Fill(float volume) {
        std::vector<int> ids;
        for (int i = 0; i < AudioVoices::kPoolSize; ++i) {
            ids.push_back(Start(volume));
            app.Frame();
        }
        return ids;
    }
    static int CountPlaying(const std::vector<int>& ids) {
        int n = 0;
        for (int id : ids) n += AudioVoices::Playing(id) ? 1 : 0;
        return n;
    }

    TempFolder folder;
    Application app;
    std::shared_ptr<const AudioClip> clip;
    std::vector<int> started;
};

TEST_F(VoicePoolTest, AFullPoolGivesTheOldestVoiceToTheNewestSound) {
    const std::vector<int> ids = Fill(0.5f);
    ASSERT_EQ(CountPlaying(ids), AudioVoices::kPoolSize);
    const int newest = Start(0.5f);
    EXPECT_TRUE(AudioVoices::Playing(newest));
    EXPECT_FALSE(AudioVoices::Playing(ids.front())) << "the oldest made way";
    EXPECT_EQ(CountPlaying(ids), AudioVoices::kPoolSize - 1);
    EXPECT_EQ(AudioVoices::Sounding(*clip), AudioVoices::kPoolSize);

    // The replaced sound's id names nothing now: stopping it leaves the newest sound on the same voice alone.
    AudioVoices::Stop(ids.front());
    EXPECT_TRUE(AudioVoices::Playing(newest));
}

TEST_F(VoicePoolTest, TheQuietestSingleSoundMakesWayBeforeLouderOnesAndLoops) {
    const int music = Start(0.05f, true);
    app.Frame();
    std::vector<int> ids = Fill(0.8f);
    // The loop took one voice, so the last of the fill already took the oldest single sound's place.
    EXPECT_FALSE(AudioVoices::Playing(ids.front()));
    ids.erase(ids.begin());
    const int quiet = ids[10];
    AudioVoices::SetVolume(quiet, 0.3f);

    const int first = Start(0.8f);
    EXPECT_FALSE(AudioVoices::Playing(quiet)) << "the quietest made way";
    EXPECT_TRUE(AudioVoices::Playing(music)) << "a loop goes on, however quiet";
    const int second = Start(0.8f);
    EXPECT_FALSE(AudioVoices::Playing(ids.front())) << "then the oldest";
    EXPECT_TRUE(AudioVoices::Playing(first) && AudioVoices::Playing(second) && AudioVoices::Playing(music));
}

TEST_F(VoicePoolTest, EndedSoundsFreeTheirVoices) {
    const std::vector<int> ids = Fill(0.5f);
    app.StepSeconds(2.1f);
    EXPECT_EQ(CountPlaying(ids), 0);
    const std::vector<int> again = Fill(0.5f);
    EXPECT_EQ(CountPlaying(again), AudioVoices::kPoolSize) << "no sound going had to make way";
}

}  // namespace
}  // namespace vekt
