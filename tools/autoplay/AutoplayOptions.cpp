/*
 * Builds an AutoplayOptions from the command line, starting from the struct's defaults and
 * overwriting fields as options are met from left to right. An option is either a bare flag or a
 * name whose value is the next argument. The first bad one ends the parse with a message and no
 * options, so a caller never gets a half-filled result.
 */
#include "AutoplayOptions.h"

#include <charconv>
#include <string_view>

namespace vekt {

namespace {
// Succeeds only if the whole text is one number of at least minimum. from_chars stops at the first
// character it cannot use, so "12x" leaves end short of the text's end and is refused; empty text
// and a number too large for T come back as errors. out is written only on success.
template <class T>
bool ReadNumber(std::string_view text, T& out, T minimum) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < minimum) return false;
    out = value;
    return true;
}

// Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" fails because "960x2" is
// not wholly a number. Both halves are read into locals first, so a bad height leaves the width
// untouched too.
bool ReadSize(std::string_view text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return false;
    int w = 0;
    int h = 0;
    if (!ReadNumber(text.substr(0, x), w, 1) || !ReadNumber(text.substr(x + 1), h, 1)) return false;
    width = w;
    height = h;
    return true;
}
}  // namespace

const char* AutoplayOptions::Usage() {
    return "usage: vekt-autoplay [--games N] [--seed S] [--game-type sequential|randomized|single] [--level K]\n"
           "                     [--max-levels M] [--stock B] [--language en|zh|jp] [--screenshots DIR] [--size WxH]\n"
           "                     [--audio FILE.wav] [--bonus] [--tutorial] [--store FILE]\n"
           "                     [--record DIR] [--replay FILE]...";
}

std::optional<AutoplayOptions> AutoplayOptions::Parse(int argc, char** argv, std::string* error) {
    AutoplayOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        if (name == "--bonus") {
            o.bonus = true;
            continue;
        }
        if (name == "--tutorial") {
            o.tutorial = true;
            continue;
        }
        // The bare flags have already been handled, so whatever gets here needs a value; an
        // unknown name in last place is therefore reported as missing one.
        if (i + 1 >= argc) {
            *error = "missing value after " + std::string(name);
            return std::nullopt;
        }
        const std::string_view value = argv[++i];
        bool ok = true;
        if (name == "--games") {
            ok = ReadNumber(value, o.games, 1);
        } else if (name == "--seed") {
            // The type is spelled out because the unsigned seed and the int literal 1 would deduce
            // different T.
            ok = ReadNumber<std::uint32_t>(value, o.seed, 1);
        } else if (name == "--level") {
            ok = ReadNumber(value, o.level, 0);
        } else if (name == "--max-levels") {
            ok = ReadNumber(value, o.maxLevels, 1);
        } else if (name == "--stock") {
            ok = ReadNumber(value, o.stock, 1);
        } else if (name == "--game-type") {
            if (value == "sequential") {
                o.gameType = GameType::Sequential;
            } else if (value == "randomized") {
                o.gameType = GameType::Randomized;
            } else if (value == "single") {
                o.gameType = GameType::Single;
            } else {
                ok = false;
            }
        } else if (name == "--screenshots") {
            o.screenshots = std::filesystem::path(value);
            ok = !value.empty();
        } else if (name == "--audio") {
            o.audio = std::filesystem::path(value);
            ok = !value.empty();
        } else if (name == "--store") {
            o.store = std::filesystem::path(value);
            ok = !value.empty();
        } else if (name == "--record") {
            o.record = std::filesystem::path(value);
            ok = !value.empty();
        } else if (name == "--replay") {
            // Repeats add up in order here, whereas for the other valued options the last one
            // wins.
            o.replays.emplace_back(value);
            ok = !value.empty();
        } else if (name == "--size") {
            ok = ReadSize(value, o.width, o.height);
        } else if (name == "--language") {
            if (value == "en") {
                o.language = 0;
            } else if (value == "zh") {
                o.language = 1;
            } else if (value == "jp") {
                o.language = 2;
            } else {
                ok = false;
            }
        } else {
            *error = "unknown option " + std::string(name);
            return std::nullopt;
        }
        if (!ok) {
            *error = "bad value \"" + std::string(value) + "\" for " + std::string(name);
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace vekt
