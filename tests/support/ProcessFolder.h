#pragma once

#include <filesystem>

namespace vekt {

/// The folder this test process keeps every file it writes in: made under the system's temporary folder with
/// a name no other process has, so parallel tests and test runs of other checkouts never share a file, and
/// removed with everything in it when the process exits.
const std::filesystem::path& ProcessFolder();

}  // namespace vekt
