#include "platform/storage/Folders.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <stdlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/Files.h"

namespace vekt {

namespace {

// SDL hands out folders with a trailing separator and in memory the caller frees.
std::filesystem::path TakeSdlFolder(char* folder) {
    std::string text = folder;
    SDL_free(folder);
    while (text.size() > 1 && (text.back() == '/' || text.back() == '\\')) text.pop_back();
    return PathFromUtf8(text);
}

std::filesystem::path ProgramFolder() {
    if (char* folder = SDL_GetBasePath()) return TakeSdlFolder(folder);
    std::error_code ec;
    std::filesystem::path fallback = std::filesystem::current_path(ec);
    Log::Warn("vekt: cannot find the program's folder (%s); using %s\n", SDL_GetError(),
                 PathToUtf8(fallback).c_str());
    return fallback;
}

const std::filesystem::path& BaseFolder() {
    static const std::filesystem::path base = [] {
        if (const char* chosen = SDL_getenv(kDataRootVariable); chosen && *chosen) return PathFromUtf8(chosen);
        return DataRootBeside(ProgramFolder());
    }();
    return base;
}

std::filesystem::path& ChosenAssetFolder() {
    static std::filesystem::path chosen;
    return chosen;
}

/// A folder of this run's own under the temporary folder, made with a unique name at first use: a fixed name
/// there could be made beforehand by another user, who would then read and replace what the game stores.
const std::filesystem::path& PrivateFolder(const char* why) {
    static const std::filesystem::path folder = [why] {
        std::error_code ec;
        std::string name = PathToUtf8(std::filesystem::temp_directory_path(ec) / "vekt-XXXXXX");
        if (!mkdtemp(name.data())) {
            Log::Warn("vekt: no per-user data folder (%s) and no private one (%s); nothing is kept\n",
                         why, std::strerror(errno));
            return std::filesystem::path();
        }
        Log::Warn("vekt: no per-user data folder (%s); using %s for this run only\n", why,
                     name.c_str());
        return PathFromUtf8(name);
    }();
    return folder;
}

}  // namespace

std::filesystem::path DataRootBeside(const std::filesystem::path& programFolder) {
    std::error_code ec;
    if (std::filesystem::is_directory(programFolder / "data", ec)) return programFolder;
    return programFolder.parent_path() / "share" / "vekt";
}

std::filesystem::path UserDataFolder() {
    if (char* pref = SDL_GetPrefPath("Vekt", "Vekt")) return TakeSdlFolder(pref);
    return PrivateFolder(SDL_GetError());
}

std::filesystem::path DataFolder() { return BaseFolder() / "data"; }

std::filesystem::path AssetFolder() {
    const std::filesystem::path& chosen = ChosenAssetFolder();
    return chosen.empty() ? BaseFolder() / "assets" : chosen;
}

void SetAssetFolder(const std::filesystem::path& folder) { ChosenAssetFolder() = folder; }

}  // namespace vekt
