/*
 * Times one start and stop of a sound while a chosen number of others play the same clip. The
 * background voices start before the timed loop and stop after it, so neither is measured. Each
 * iteration stops what it started, which keeps the load constant.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/audio/SineClip.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioVoices.h"
#include "platform/storage/TempFolder.h"

namespace vekt {
namespace {

// Starting (and stopping) one sound while range(0) others are going; flat from 2 to 200 with a fixed pool.
void VoiceStart(benchmark::State& state) {
    Application app;
    TempFolder folder;
    WriteSineWav(folder / "long.wav", 60.0);
    const std::shared_ptr<const AudioClip> clip = AudioClip::LoadFile(folder / "long.wav");
    if (!clip) return state.SkipWithError("no clip");
    std::vector<int> going;
    for (int i = 0; i < state.range(0); ++i) going.push_back(AudioVoices::Start(clip, false, VoiceMix{0.5f, 1.0f, 1.0f}));
    for (auto _ : state) {
        const int id = AudioVoices::Start(clip, false, VoiceMix{0.5f, 1.0f, 1.0f});
        benchmark::DoNotOptimize(id);
        AudioVoices::Stop(id);
    }
    // Read before the background voices are stopped, so the counter shows the load the timing ran
    // under.
    state.counters["sounding"] = AudioVoices::Sounding(*clip);
    for (int id : going) AudioVoices::Stop(id);
}
BENCHMARK(VoiceStart)->Arg(2)->Arg(200)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace vekt
