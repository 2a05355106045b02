#pragma once

#include <filesystem>

namespace vekt {

/// The per-user folder for the game's own files (XDG_DATA_HOME on Linux), created if missing.
std::filesystem::path UserDataFolder();

/// The read-only data folder that ships beside the binaries.
std::filesystem::path DataFolder();

/// The read-only asset folder that ships beside the binaries, unless SetAssetFolder chose another.
std::filesystem::path AssetFolder();

/// Makes every asset load from folder instead, for a tool that checks another asset tree; empty goes back.
void SetAssetFolder(const std::filesystem::path& folder);

}  // namespace vekt
