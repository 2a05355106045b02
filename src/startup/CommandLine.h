#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace vekt {

/// What the player asked of the game on its command line, and the answers that need no window.
struct CommandLine {
    enum class Action { Play, Help, Version, Reset, Fault };

    Action action = Action::Play;
    std::string fault;                     ///< Why the line was refused, for Action::Fault.
    bool fullscreen = false;
    bool verbose = false;                  ///< Debug messages shown too.
    int windowWidth = 540;
    int windowHeight = 960;
    std::filesystem::path dataRoot;        ///< Empty: the tree beside the program.
    int language = -1;                     ///< Index of the language for this run only; -1 as stored.
    std::vector<std::string> playerArguments;  ///< After "--": handed to the headless player.

    /// Reads the arguments that follow the program's name.
    static CommandLine Parse(const std::vector<std::string>& arguments);
    static std::string Usage();

    /// Carries out help, version, reset and a refused line; the exit status, or nothing when the game should play.
    std::optional<int> Answer(std::istream& in, std::ostream& out, std::ostream& err) const;
    /// Makes the data root, language and message level hold for this process and the programs it starts.
    void ApplyToThisRun() const;
    /// The arguments for the headless player that stands in for the window where there is no display.
    std::vector<std::string> HeadlessArguments() const;
};

}  // namespace vekt
