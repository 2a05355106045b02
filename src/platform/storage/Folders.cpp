#include "platform/storage/Folders.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <cstdio>
#include <string>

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

const std::filesystem::path& BaseFolder() {
    static const std::filesystem::path base = [] {
        if (char* folder = SDL_GetBasePath()) return TakeSdlFolder(folder);
        std::error_code ec;
        std::filesystem::path fallback = std::filesystem::current_path(ec);
        std::fprintf(stderr, "vekt: cannot find the program's folder (%s); using %s\n", SDL_GetError(),
                     PathToUtf8(fallback).c_str());
        return fallback;
    }();
    return base;
}

std::filesystem::path& ChosenAssetFolder() {
    static std::filesystem::path chosen;
    return chosen;
}

}  // namespace

std::filesystem::path UserDataFolder() {
    std::filesystem::path folder;
    if (char* pref = SDL_GetPrefPath("Vekt", "Vekt")) {
        folder = TakeSdlFolder(pref);
    } else {
        std::error_code ec;
        folder = std::filesystem::temp_directory_path(ec) / "Vekt";
        std::fprintf(stderr, "vekt: no per-user data folder (%s); using %s\n", SDL_GetError(),
                     PathToUtf8(folder).c_str());
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return folder;
}

std::filesystem::path DataFolder() { return BaseFolder() / "data"; }

std::filesystem::path AssetFolder() {
    const std::filesystem::path& chosen = ChosenAssetFolder();
    return chosen.empty() ? BaseFolder() / "assets" : chosen;
}

void SetAssetFolder(const std::filesystem::path& folder) { ChosenAssetFolder() = folder; }

}  // namespace vekt
