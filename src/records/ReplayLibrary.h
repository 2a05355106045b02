#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "records/Replay.h"

namespace vekt {

/// The replays of the games on the records boards and the saved game to continue, kept in "replays" beside the
/// preference store's file (none for a store in memory).
class ReplayLibrary {
public:
    /// Empty when the store lives in memory.
    static std::filesystem::path Folder();
    /// The replay of the board entry of that date.
    static std::filesystem::path FileFor(const std::string& dateTime);
    static std::filesystem::path ContinueFile();

    /// Writes the replay atomically, making the folder; false (said on the log) when it cannot.
    static bool Save(const std::filesystem::path& file, const Replay& replay);
    /// The replay in the file; nothing, with one line in *why, for a missing, damaged or foreign one.
    static std::optional<Replay> Load(const std::filesystem::path& file, std::string* why);
    /// Removes the board replays whose dates are not among those given.
    static void KeepOnly(const std::set<std::string>& dateTimes);
};

}  // namespace vekt
