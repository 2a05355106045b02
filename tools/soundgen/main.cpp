// Writes the game's sound effects and music below an asset folder, and checks each one for level,
// clipping and clicks:  vekt-soundgen <asset folder> [--wav <folder>]
// With --wav an uncompressed copy of each is written as well, for inspection with other tools.
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "Effects.h"
#include "Levels.h"
#include "Music.h"
#include "OggWriter.h"
#include "WavWriter.h"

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
        {"music", "meadow", Music::Meadow},
        {"music", "drift", Music::Drift},
        {"music", "bounce", Music::Bounce},
    };
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--wav")) {
        std::cerr << "usage: vekt-soundgen <asset folder> [--wav <folder>]\n";
        return 2;
    }
    const std::filesystem::path assets = argv[1];
    const std::filesystem::path wavFolder = argc == 4 ? argv[3] : "";
    bool clean = true;
    for (const Asset& asset : Assets()) {
        const AudioBuffer audio = asset.make();
        const auto levels = vekt::soundgen::Levels::Of(audio);
        const auto folder = assets / asset.folder;
        std::filesystem::create_directories(folder);
        const bool music = std::string(asset.folder) == "music";
        bool written = vekt::soundgen::OggWriter::Write(folder / (std::string(asset.name) + ".ogg"), audio,
                                                        music ? kMusicQuality : kEffectQuality, asset.name);
        if (!wavFolder.empty()) {
            std::filesystem::create_directories(wavFolder);
            written = vekt::soundgen::WavWriter::Write(wavFolder / (std::string(asset.name) + ".wav"), audio) && written;
        }
        std::cout << (levels.Clean() ? "  " : "! ") << asset.folder << '/' << asset.name << "  " << levels.Describe()
                  << '\n';
        clean = clean && written && levels.Clean();
    }
    return clean ? 0 : 1;
}
