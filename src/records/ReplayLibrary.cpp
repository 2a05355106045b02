/*
 * Maps board dates and the game to continue to files beside the preference store, and saves, loads
 * and prunes those files. An empty path means that replays cannot be kept: Folder returns it for a
 * store in memory, FileFor and ContinueFile pass it on, and Save and KeepOnly stop at it.
 * ReplayFormat makes and checks the contents.
 */
#include "records/ReplayLibrary.h"

#include "platform/core/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/PreferenceStore.h"
#include "records/ReplayFormat.h"

namespace vekt {

namespace {
const char* const kExtension = ".vreplay";
const char* const kContinueName = "continue";
}  // namespace

std::filesystem::path ReplayLibrary::Folder() {
    const std::filesystem::path& store = PreferenceStore::Current().File();
    if (store.empty() || store == ":memory:") return {};
    return store.parent_path() / "replays";
}

std::filesystem::path ReplayLibrary::FileFor(const std::string& dateTime) {
    const std::filesystem::path folder = Folder();
    if (folder.empty() || dateTime.empty()) return {};
    // "2026/12/25 - 01:55:31" is named "2026-12-25-01-55-31": digits kept, every other run one dash.
    std::string name;
    // The " - " between date and time adds a single dash, because its later characters find a dash
    // already at the end of name.
    for (const char c : dateTime) {
        if (c >= '0' && c <= '9') {
            name += c;
        } else if (!name.empty() && name.back() != '-') {
            name += '-';
        }
    }
    while (!name.empty() && name.back() == '-') name.pop_back();
    if (name.empty()) return {};
    return folder / (name + kExtension);
}

std::filesystem::path ReplayLibrary::ContinueFile() {
    const std::filesystem::path folder = Folder();
    return folder.empty() ? folder : folder / (std::string(kContinueName) + kExtension);
}

bool ReplayLibrary::Save(const std::filesystem::path& file, const Replay& replay) {
    if (file.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        Log::Warn("vekt: cannot make %s: %s\n", PathToUtf8(file.parent_path()).c_str(), ec.message().c_str());
        return false;
    }
    return WriteFileAtomically(file, ReplayFormat::Write(replay));
}

std::optional<Replay> ReplayLibrary::Load(const std::filesystem::path& file, std::string* why) {
    const std::optional<std::string> bytes = FileExists(file) ? ReadTextFile(file) : std::nullopt;
    if (!bytes) {
        if (why) *why = "the replay file cannot be read";
        return std::nullopt;
    }
    return ReplayFormat::Read(*bytes, why);
}

void ReplayLibrary::KeepOnly(const std::set<std::string>& dateTimes) {
    const std::filesystem::path folder = Folder();
    if (folder.empty()) return;
    std::set<std::filesystem::path> kept;
    // A date without digits gives an empty path, which matches no file. The game to continue is
    // kept whatever dates are given.
    for (const std::string& dateTime : dateTimes) kept.insert(FileFor(dateTime));
    kept.insert(ContinueFile());
    std::error_code ec;
    // With an error code passed, a folder that does not exist yet gives no entries instead of
    // throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() != kExtension || kept.contains(entry.path())) continue;
        std::error_code ignored;
        std::filesystem::remove(entry.path(), ignored);
    }
}

}  // namespace vekt
