/*
 * Plays short generated WAV files through a music list player and watches which list entries start
 * as frames pass. The fixture writes and loads three clips, but each test fills the player's list
 * itself. Started turns the source's playing state into a list of indexes, which the tests compare
 * with the expected order.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "UiLab.h"
#include "ambient/MusicListPlayer.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "support/ProcessFolder.h"

namespace vekt {
namespace {

/// Writes a quiet mono 16-bit WAV of the given length.
std::filesystem::path WriteWav(const std::string& name, float seconds) {
    // Tests run in parallel processes: each writes files of its own.
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const auto path = ProcessFolder() / ("vekt-music-" + test + "-" + name + ".wav");
    const std::uint32_t rate = 8000;
    const std::uint32_t samples = static_cast<std::uint32_t>(seconds * rate);
    std::ofstream out(path, std::ios::binary);
    // Values are written in the machine's own byte order, while WAV files are little-endian, so
    // this relies on a little-endian machine.
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes: 36 bytes of remaining header plus 2 per sample,
    // so 2400 samples (0.3 s) give 4836.
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    // The format block is 16 bytes long: PCM, one channel, sample rate, bytes per second, bytes
    // per sample frame and bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    // A sawtooth that repeats every 16 samples and peaks at 960 out of 32767, hence quiet.
    for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>((i % 16) * 64));
    return path;
}

class MusicListPlayerTest : public UiLab {
protected:
    void SetUp() override {
        Build(R"({"objects":[{"name":"Music","components":[{"type":"AudioSource"},
          {"type":"MusicListPlayer","mode":"Sequential","checkPeriod":0.25}]}]})");
        player = Get<MusicListPlayer>("Music");
        for (const char* name : {"a", "b", "c"}) clips.push_back(AudioClip::LoadFile(WriteWav(name, 0.3f)));
    }
    // The pause is set through a static call and outlives the scene, so it is lifted here for the
    // tests that follow.
    void TearDown() override { AudioListener::SetPause(false); }
    /// The list positions of the clips that started playing over the given seconds (0.3 s clips, a look every
    /// 0.25 s: a clip starts at every second look).
    std::vector<int> Started(float seconds) {
        std::vector<int> order;
        // The player may not have its source before its first frame, so a null one counts as not
        // playing.
        bool wasPlaying = player->audsrc && player->audsrc->IsPlaying();
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
            app.Frame();
            const bool playing = player->audsrc->IsPlaying();
            // A start is seen only as a change from silent to playing, which needs at least one
            // silent frame between clips.
            if (playing && !wasPlaying) order.push_back(player->musicIndex);
            wasPlaying = playing;
        }
        return order;
    }
    MusicListPlayer* player = nullptr;
    std::vector<std::shared_ptr<const AudioClip>> clips;
};

TEST_F(MusicListPlayerTest, SequentialPlaysTheListInOrderAndWrapsAround) {
    player->musicClips = clips;
    // Starts lie about 0.5 s apart, so 2.6 s have room for five, enough to pass the end of the
    // list.
    EXPECT_EQ(Started(2.6f), (std::vector<int>{0, 1, 2, 0, 1}));
}

TEST_F(MusicListPlayerTest, StoppedMusicResumesAfterTheLastClipChosen) {
    player->musicClips = clips;
    // Half a second is enough to start entry 0 only. After the stop, ResetPlayMode must go on with
    // entry 1 and not begin the list again.
    Started(0.5f);
    player->Stop();
    EXPECT_TRUE(player->IsIdle());
    EXPECT_FALSE(player->audsrc->IsPlaying());
    EXPECT_TRUE(Started(1.0f).empty());
    player->ResetPlayMode();
    EXPECT_EQ(Started(0.6f), (std::vector<int>{1}));
}

TEST_F(MusicListPlayerTest, AnEmptyEntryIsSilenceAndThePauseStartsNothing) {
    // The null entry takes its turn in the list but starts no clip, so index 1 never appears.
    player->musicClips = {clips[0], nullptr, clips[2]};
    EXPECT_EQ(Started(1.4f), (std::vector<int>{0, 2}));

    AudioListener::SetPause(true);
    const int before = player->musicIndex;
    // Two seconds cover eight check periods, in which a player that ignored the pause would have
    // moved on.
    app.StepSeconds(2.0f);
    EXPECT_EQ(player->musicIndex, before);
}

}  // namespace
}  // namespace vekt
