/*
 * Turns the program's arguments into one CommandLine value and carries out the requests that need
 * no window. Parse reads from left to right and returns the settings found or, at the first fault,
 * a fresh value that holds the reason. Answer prints or resets and gives an exit status; for Play
 * it gives nothing, and ApplyToThisRun then passes the choices on to the environment, the language
 * override and the log. That has to happen before the language is looked up, as a later override
 * does not change an index already fetched.
 */
#include "startup/CommandLine.h"

#include <SDL_stdinc.h>

#include <array>
#include <charconv>
#include <ostream>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "startup/LocalizationManager.h"
#include "startup/UserDataReset.h"

namespace vekt {

namespace {

// In the order of the language indices the store keeps.
constexpr std::array<const char*, 3> kLanguages = {"en", "zh", "jp"};

// The smallest window the interface still lays out in, and a bound no display reaches.
constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 16384;

// The whole text has to be the number: from_chars stops at the first character that does not fit,
// so "960x2" leaves end short and is refused. An empty text, a leading space and a number too
// large for int fail as well.
bool ReadSide(std::string_view text, int& side) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), side);
    return ec == std::errc() && end == text.data() + text.size() && side >= kSmallestSide && side <= kLargestSide;
}

// Splits at the first x: "540x960" gives 540 and 960, while "540x" leaves an empty height, which
// ReadSide refuses. The width may already be overwritten when the height fails, so the outputs
// count only when the answer is true.
bool ReadWindowSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    const std::string_view all(text);
    return ReadSide(all.substr(0, x), width) && ReadSide(all.substr(x + 1), height);
}

// Starts from a new value, so settings read before the fault are dropped and even an earlier
// --help gives way to the fault.
CommandLine Refused(std::string why) {
    CommandLine refused;
    refused.action = CommandLine::Action::Fault;
    refused.fault = std::move(why);
    return refused;
}

}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name == "--") {
            // With "--" at index 1 the copy starts at index 2; when "--" comes last the range is
            // empty.
            line.playerArguments.assign(arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1, arguments.end());
            break;
        }
        const bool takesValue = name == "--window" || name == "--data" || name == "--language";
        // The next argument is taken as the value whatever it looks like, so "--window --help" is
        // refused as a bad size and does not show the help.
        if (takesValue && i + 1 == arguments.size()) return Refused(name + " needs a value");
        const std::string value = takesValue ? arguments[++i] : std::string();
        if (name == "--help" || name == "-h") {
            line.action = Action::Help;
        } else if (name == "--version") {
            // Help outranks version and version outranks reset, in whatever order they come:
            // "--reset --version" ends as Version, so nothing is removed.
            if (line.action != Action::Help) line.action = Action::Version;
        } else if (name == "--reset") {
            if (line.action == Action::Play) line.action = Action::Reset;
        } else if (name == "--fullscreen") {
            line.fullscreen = true;
        } else if (name == "--verbose") {
            line.verbose = true;
        } else if (name == "--window") {
            if (!ReadWindowSize(value, line.windowWidth, line.windowHeight)) {
                return Refused("--window takes WIDTHxHEIGHT, each side from " + std::to_string(kSmallestSide) +
                               " to " + std::to_string(kLargestSide) + " pixels, not '" + value + "'");
            }
        } else if (name == "--data") {
            line.dataRoot = PathFromUtf8(value);
            std::error_code ec;
            // With an error code passed in, a folder that is missing or cannot be examined answers
            // false instead of throwing.
            if (!std::filesystem::is_directory(line.dataRoot / "data", ec) ||
                !std::filesystem::is_directory(line.dataRoot / "assets", ec)) {
                return Refused("--data takes a folder holding data/ and assets/, and " + value + " does not");
            }
        } else if (name == "--language") {
            // Cleared first, so a repeated --language with an unknown name is refused rather than
            // keeping the index found before.
            line.language = -1;
            for (std::size_t l = 0; l < kLanguages.size(); ++l) {
                if (value == kLanguages[l]) line.language = static_cast<int>(l);
            }
            if (line.language < 0) return Refused("--language takes en, zh or jp, not '" + value + "'");
        } else {
            return Refused("unknown option '" + name + "'");
        }
    }
    return line;
}

std::string CommandLine::Usage() {
    return "usage: vekt [OPTION...] [-- HEADLESS-PLAYER-OPTION...]\n"
           "\n"
           "  --help           show this help and exit\n"
           "  --version        show the version and exit\n"
           "  --fullscreen     start in full screen (F11 toggles it)\n"
           "  --window WxH     the window's size in pixels (default 540x960)\n"
           "  --data DIR       read the game's data from DIR (a folder holding data/ and assets/)\n"
           "  --language L     play in en, zh or jp for this run, leaving the stored choice alone\n"
           "  --reset          ask, then remove the records, settings and screenshots kept for you\n"
           "  --verbose        show debug messages too\n"
           "\n"
           "With no display the game plays itself headless; the options after -- go to that player\n"
           "(vekt-autoplay, for example -- --games 1 --max-levels 1).\n";
}

std::optional<int> CommandLine::Answer(std::istream& in, std::ostream& out, std::ostream& err) const {
    switch (action) {
        // An empty optional, not 0, lets the game start: 0 is the status of a run that is already
        // finished.
        case Action::Play: return std::nullopt;
        case Action::Help: out << Usage(); return 0;
        case Action::Version: out << "vekt " << VEKT_VERSION << "\n"; return 0;
        case Action::Reset: return UserDataReset(UserDataFolder()).AskAndRemove(in, out, err);
        case Action::Fault: err << "vekt: " << fault << "\n" << Usage(); return 2;
    }
    return 2;
}

void CommandLine::ApplyToThisRun() const {
    std::error_code ec;
    // Made absolute because a program started in another working directory would resolve a
    // relative path differently. The last argument, 1, replaces a value the environment already
    // holds.
    if (!dataRoot.empty()) SDL_setenv(kDataRootVariable, PathToUtf8(std::filesystem::absolute(dataRoot, ec)).c_str(), 1);
    if (language >= 0) LocalizationManager::SetLanguageForThisRun(language);
    if (verbose) Log::SetVerbose(true);
}

std::vector<std::string> CommandLine::HeadlessArguments() const {
    std::vector<std::string> forwarded;
    // The language override lives in this process's memory, so the player has to be told again:
    // index 1 becomes "--language zh", placed ahead of the player's own arguments.
    if (language >= 0) forwarded = {"--language", kLanguages[static_cast<std::size_t>(language)]};
    forwarded.insert(forwarded.end(), playerArguments.begin(), playerArguments.end());
    return forwarded;
}

}  // namespace vekt
