#include "support/ProcessFolder.h"

#include <stdlib.h>

#include <cstdio>
#include <string>

namespace vekt {

namespace {

class OwnedFolder {
  public:
    OwnedFolder() {
        std::string name = (std::filesystem::temp_directory_path() / "vekt-tests-XXXXXX").string();
        if (!mkdtemp(name.data())) {
            std::perror("vekt tests: cannot make a folder of their own");
            std::abort();
        }
        path = name;
    }
    ~OwnedFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    OwnedFolder(const OwnedFolder&) = delete;
    OwnedFolder& operator=(const OwnedFolder&) = delete;

    std::filesystem::path path;
};

// The per-user data folder (the fallback preference store, screenshots) is the process's own too; set before
// any test runs, and inherited by the programs the tests start.
const bool kUserDataInProcessFolder = [] {
    const std::filesystem::path home = ProcessFolder() / "user-data";
    return setenv("XDG_DATA_HOME", home.c_str(), 1) == 0;
}();

}  // namespace

const std::filesystem::path& ProcessFolder() {
    static const OwnedFolder folder;
    return folder.path;
}

}  // namespace vekt
