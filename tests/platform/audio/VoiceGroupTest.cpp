/*
 * Checks which sound a full VoiceGroup gives up. Every sound is started through the group with a
 * chosen volume, and its returned id is then looked up in AudioVoices to see whether it survived.
 * Stepping the application ages the sounds, which lowers the loudness they are compared by.
 */
#include <gtest/gtest.h>

#include "SineClip.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioVoices.h"
#include "platform/audio/VoiceGroup.h"
#include "platform/storage/TempFolder.h"

namespace vekt {
namespace {

// With no device, sounds last their clip's length of the application's real time (headless: 1/60 s a frame).
class VoiceGroupTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteSineWav(folder / "half.wav", 0.5);
        clip = AudioClip::LoadFile(folder / "half.wav");
        ASSERT_TRUE(clip);
    }
    int Start(float volume) { return group.Start(clip, VoiceMix{volume, 1.0f, 1.0f}); }

    TempFolder folder;
    Application app;
    std::shared_ptr<const AudioClip> clip;
    // Three places, so the fourth sound in each test has to compete for one.
    VoiceGroup group{3};
};

TEST_F(VoiceGroupTest, AFullGroupGivesTheQuietestPlaceToALouderSoundAndDropsAQuieterOne) {
    const int soft = Start(0.2f);
    const int mid = Start(0.5f);
    const int loud = Start(0.9f);
    // An id of 0 means the sound was refused, so the product is zero if one of the three did not
    // start.
    ASSERT_NE(soft * mid * loud, 0);
    EXPECT_EQ(group.Sounding(), 3);

    EXPECT_EQ(Start(0.1f), 0) << "quieter than every sound going";
    EXPECT_EQ(group.Sounding(), 3);

    const int louder = Start(0.6f);
    EXPECT_NE(louder, 0);
    EXPECT_EQ(group.Sounding(), 3);
    EXPECT_FALSE(AudioVoices::Playing(soft)) << "the quietest made way";
    EXPECT_TRUE(AudioVoices::Playing(mid));
    EXPECT_TRUE(AudioVoices::Playing(louder));
}

TEST_F(VoiceGroupTest, ASoundFadesOverItsLengthSoOldSoundsMakeWayFirst) {
    const int old = Start(1.0f);
    app.StepSeconds(0.4f);
    // 0.4 s of a 0.5 s clip leaves a fifth of the starting volume: 1.0 * (1 - 0.8) = 0.2.
    EXPECT_NEAR(group.LoudestNow(), 0.2f, 0.05f) << "four fifths through";
    const int a = Start(0.5f);
    const int b = Start(0.5f);
    // 0.3 is the lowest starting volume here, yet it beats the old sound's faded 0.2 and takes its
    // place.
    const int newer = Start(0.3f);
    EXPECT_NE(newer, 0);
    EXPECT_FALSE(AudioVoices::Playing(old));
    EXPECT_TRUE(AudioVoices::Playing(a) && AudioVoices::Playing(b));

    app.StepSeconds(0.6f);
    EXPECT_EQ(group.Sounding(), 0) << "ended sounds leave the group";
    EXPECT_EQ(group.LoudestNow(), 0.0f);
}

}  // namespace
}  // namespace vekt
