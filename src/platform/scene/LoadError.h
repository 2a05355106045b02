#pragma once

#include <string>

namespace vekt {

/// A fault in scene or prefab data: the file, the place inside it (a JSON pointer), and what is wrong.
struct LoadError {
    std::string file;
    std::string location;
    std::string message;

    std::string ToString() const { return file + ": " + (location.empty() ? "/" : location) + ": " + message; }
};

}  // namespace vekt
