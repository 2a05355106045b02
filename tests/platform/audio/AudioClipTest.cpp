/*
 * Checks how clips get their name and length from sound files, how unreadable files are reported,
 * and how scene data refers to clips. The file tests call AudioClip directly on generated tones,
 * broken files and the shipped assets; the scene test goes through BuildSceneText with an
 * Application alive to hold the objects. Failure shows as a null clip with an error text, or as an
 * entry in the scene's error list.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "SineClip.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Folders.h"
#include "platform/storage/TempFolder.h"
#include "support/SceneText.h"

namespace vekt {
namespace {

TEST(AudioClipTest, WavLengthIsKnownWithNoDeviceOpen) {
    TempFolder folder;
    WriteSineWav(folder / "tone.wav", 1.5);
    // Half a second at 22050 Hz is 11025 frames; a length worked out at a fixed 44100 Hz would
    // come to 0.25 s and fail below.
    WriteSineWav(folder / "slow.wav", 0.5, 22050);
    std::string error;
    auto tone = AudioClip::LoadFile(folder / "tone.wav", &error);
    ASSERT_TRUE(tone) << error;
    EXPECT_EQ(tone->name, "tone");
    EXPECT_NEAR(tone->length, 1.5f, 1e-3f);
    auto slow = AudioClip::LoadFile(folder / "slow.wav", &error);
    ASSERT_TRUE(slow) << error;
    EXPECT_NEAR(slow->length, 0.5f, 1e-3f);
    EXPECT_EQ(tone->Chunk(), nullptr);
}

TEST(AudioClipTest, UnreadableFilesAreFaultsNotClips) {
    TempFolder folder;
    std::ofstream(folder / "text.wav") << "not a sound at all";
    // These four bytes are the mark that opens an Ogg page, so the file looks right at its start
    // but has no stream behind it.
    std::ofstream(folder / "cut.ogg") << "OggS";
    for (const char* name : {"missing.wav", "text.wav", "cut.ogg"}) {
        std::string error;
        EXPECT_FALSE(AudioClip::LoadFile(folder / name, &error)) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
}

// The shipped sounds and music are Ogg Vorbis; their lengths come from the stream's last page.
TEST(AudioClipTest, EveryShippedClipLoadsWithALength) {
    int clips = 0;
    for (const char* folder : {"sounds", "music"}) {
        const auto dir = AssetFolder() / folder;
        // A folder that is absent is passed over; the count at the end still fails the test if
        // neither folder gave a clip.
        if (!std::filesystem::is_directory(dir)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            const std::string path = std::string(folder) + "/" + entry.path().filename().string();
            std::string error;
            auto clip = AudioClip::Load(path, &error);
            ASSERT_TRUE(clip) << error;
            EXPECT_GT(clip->length, 0.02f) << path;
            if (std::string(folder) == "music") {
                EXPECT_GE(clip->length, 60.0f) << path;
            }
            // Compares shared pointers, so the second load must return the very same object, not
            // an equal one.
            EXPECT_EQ(AudioClip::Load(path), clip) << "cached";
            ++clips;
        }
    }
    EXPECT_GT(clips, 0);
}

TEST(AudioClipTest, SceneDataNamesClipsByAssetPath) {
    Application app;
    auto errors = BuildSceneText(R"({"objects":[
        {"name":"Speaker","components":[{"type":"AudioSource","clip":"sounds/no_such_sound.ogg","volume":0.5}]}]})",
                                 "lab");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message.find("no_such_sound"), std::string::npos);

    // An explicit null is a valid way to say "no clip": it gives no error, and the other fields
    // are still applied.
    errors = BuildSceneText(R"({"objects":[
        {"name":"Quiet","components":[{"type":"AudioSource","clip":null,"loop":true}]}]})",
                            "lab");
    ASSERT_TRUE(errors.empty());
    auto* source = app.Scenes().Find("Quiet")->GetComponent<AudioSource>();
    ASSERT_TRUE(source);
    EXPECT_TRUE(source->loop);
    EXPECT_FALSE(source->clip);
}

}  // namespace
}  // namespace vekt
