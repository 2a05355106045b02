/*
 * Lists the player's files in one folder, asks on a text stream, and removes them after a yes.
 * KeptFiles picks the entries by name, and AskAndRemove shows the same list that it then deletes,
 * so nothing goes that was not named first.
 */
#include "startup/UserDataReset.h"

#include <istream>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/storage/Files.h"

namespace vekt {

namespace {

// The store's file shares its name's start with its journals and with copies of a damaged store set aside.
constexpr const char* kStorePrefix = "prefs.sqlite3";

// A folder that cannot be opened gives an empty list, not an exception.
std::vector<std::filesystem::path> KeptFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> kept;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = PathToUtf8(entry.path().filename());
        // rfind from position 0 tests for a prefix, so prefs.sqlite3-wal matches as well as
        // prefs.sqlite3.
        if (name.rfind(kStorePrefix, 0) == 0 || name == "screenshots" || name == "replays") kept.push_back(entry.path());
    }
    return kept;
}

}  // namespace

int UserDataReset::AskAndRemove(std::istream& in, std::ostream& out, std::ostream& err) const {
    const auto kept = KeptFiles(folder_);
    if (kept.empty()) {
        out << "Nothing to remove: no records, settings or screenshots in " << PathToUtf8(folder_) << ".\n";
        return 0;
    }
    out << "This removes the records, settings and screenshots kept in " << PathToUtf8(folder_) << ":\n";
    for (const auto& path : kept) out << "  " << PathToUtf8(path.filename()) << "\n";
    out << "Remove them? [y/N] " << std::flush;
    std::string answer;
    std::getline(in, answer);
    // Anything else declines, including Yes with a capital, an empty line, or input that has
    // ended, which leaves answer empty.
    if (answer != "y" && answer != "Y" && answer != "yes") {
        out << "Nothing removed.\n";
        return 0;
    }
    int status = 0;
    for (const auto& path : kept) {
        std::error_code ec;
        // Folders go with their contents. Each path has its own error code, so one failure is
        // reported and the rest are still tried.
        std::filesystem::remove_all(path, ec);
        if (ec) {
            err << "vekt: cannot remove " << PathToUtf8(path) << ": " << ec.message() << "\n";
            status = 1;
        }
    }
    if (status == 0) out << "Removed; the next start asks for the language again.\n";
    return status;
}

}  // namespace vekt
