// Writes the game's sound effects and music below an asset folder, and checks each one for level, clipping
// and clicks:
//   vekt-soundgen <asset folder> [--wav <folder>]   write them (and uncompressed copies for other tools)
//   vekt-soundgen --check <asset folder>            fail unless the committed files are what this code makes
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "Effects.h"
#include "Levels.h"
#include "Loops.h"
#include "Music.h"
#include "OggWriter.h"
#include "WavWriter.h"
#include "platform/core/CrashHandler.h"

namespace {

using vekt::soundgen::AudioBuffer;

struct Asset {
    const char* folder;
    const char* name;
    std::function<AudioBuffer()> make;
};

// Effects are short, so a high quality costs little; music is most of the bytes.
constexpr float kEffectQuality = 5.0f;
constexpr float kMusicQuality = 2.0f;

std::vector<Asset> Assets() {
    using vekt::soundgen::Effects;
    using vekt::soundgen::Loops;
    using vekt::soundgen::Music;
    return {
        {"sounds", "drop", Effects::Drop},
        {"sounds", "no_ball", Effects::NoBall},
        {"sounds", "no_shake", Effects::NoShake},
        {"sounds", "collect_ball", Effects::CollectBall},
        {"sounds", "shake_container", Effects::ShakeContainer},
        {"sounds", "start_game", Effects::StartGame},
        {"sounds", "no_more_move", Effects::NoMoreMove},
        {"sounds", "completion", Effects::Completion},
        {"sounds", "bonus", Effects::Bonus},
        {"sounds", "ball_hit", Effects::BallHit},
        {"sounds", "menu_open", Effects::MenuOpen},
        {"sounds", "button_click", Effects::ButtonClick},
        {"sounds", "bar_tick", Effects::BarTick},
        {"sounds", "prop_whirr", Loops::Whirr},
        {"sounds", "prop_creak", Loops::Creak},
        {"music", "meadow", Music::Meadow},
        {"music", "drift", Music::Drift},
        {"music", "bounce", Music::Bounce},
    };
}

std::string Relative(const Asset& asset) { return std::string(asset.folder) + "/" + asset.name + ".ogg"; }

/// Writes every asset below `assets`; answers whether all were written and sound clean.
bool WriteAll(const std::filesystem::path& assets, const std::filesystem::path& wavFolder, bool report) {
    bool clean = true;
    for (const Asset& asset : Assets()) {
        const AudioBuffer audio = asset.make();
        const auto levels = vekt::soundgen::Levels::Of(audio);
        const auto file = assets / Relative(asset);
        std::filesystem::create_directories(file.parent_path());
        const bool music = std::string(asset.folder) == "music";
        bool written = vekt::soundgen::OggWriter::Write(file, audio, music ? kMusicQuality : kEffectQuality, asset.name);
        if (!wavFolder.empty()) {
            std::filesystem::create_directories(wavFolder);
            written = vekt::soundgen::WavWriter::Write(wavFolder / (std::string(asset.name) + ".wav"), audio) && written;
        }
        if (report || !levels.Clean()) {
            std::cout << (levels.Clean() ? "  " : "! ") << Relative(asset) << "  " << levels.Describe() << '\n';
        }
        clean = clean && written && levels.Clean();
    }
    return clean;
}

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Makes every asset afresh in a scratch folder and compares it with the committed one.
bool CheckAll(const std::filesystem::path& assets) {
    const auto scratch = std::filesystem::temp_directory_path() / ("vekt-soundgen-" + std::to_string(getpid()));
    bool same = WriteAll(scratch, "", false);
    for (const Asset& asset : Assets()) {
        if (Bytes(scratch / Relative(asset)) == Bytes(assets / Relative(asset))) continue;
        std::cout << Relative(asset) << " is not what vekt-soundgen makes; run it to regenerate\n";
        same = false;
    }
    std::filesystem::remove_all(scratch);
    return same;
}

}  // namespace

int main(int argc, char** argv) {
    vekt::CrashHandler::Install();
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "--check") return CheckAll(args[1]) ? 0 : 1;
    if (args.size() == 1) return WriteAll(args[0], "", true) ? 0 : 1;
    if (args.size() == 3 && args[1] == "--wav") return WriteAll(args[0], args[2], true) ? 0 : 1;
    std::cerr << "usage: vekt-soundgen <asset folder> [--wav <folder>] | --check <asset folder>\n";
    return 2;
}
