#pragma once

#include <string>

namespace vekt {

/// The table's text for key when a localisation table exists (the key itself when it lacks it),
/// otherwise the built-in text.
std::string LocalizedFormat(const std::string& key, const std::string& builtIn);

}  // namespace vekt
