#pragma once

#include <filesystem>

namespace vekt {

/// The per-user folder for the game's own files (XDG_DATA_HOME on Linux), created if missing. When it cannot be
/// made, a private folder with a unique name under the temporary folder, the same for the whole run, said once;
/// empty if even that fails.
std::filesystem::path UserDataFolder();

/// The environment variable that names another tree holding data/ and assets/, for this process and its children.
inline constexpr const char* kDataRootVariable = "VEKT_DATA_ROOT";

/// The tree holding data/ and assets/ for a program in programFolder: the folder itself in the build tree, where
/// they sit beside the binaries, and PREFIX/share/vekt for an installed PREFIX/bin.
std::filesystem::path DataRootBeside(const std::filesystem::path& programFolder);

/// The read-only data folder of the data root (kDataRootVariable, else the one beside the running program).
std::filesystem::path DataFolder();

/// The read-only asset folder of the data root, unless SetAssetFolder chose another.
std::filesystem::path AssetFolder();

/// Makes every asset load from folder instead, for a tool that checks another asset tree; empty goes back.
void SetAssetFolder(const std::filesystem::path& folder);

}  // namespace vekt
