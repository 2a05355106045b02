/*
 * Finds Xvfb on the PATH, starts it as a child process and polls its standard output for the
 * display number, from which the display's name is made. The name stays empty if the program is
 * not found or no number comes within 30 seconds, so callers can test it before using the display.
 */
#include "platform/app/VirtualDisplay.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

namespace vekt {

std::filesystem::path VirtualDisplay::ServerProgram() {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "/usr/bin");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::filesystem::path program = std::filesystem::path(folder) / "Xvfb";
        if (access(program.c_str(), X_OK) == 0) return program;
    }
    return {};
}

VirtualDisplay::VirtualDisplay(const std::filesystem::path& folder, const std::vector<std::string>& serverOptions) {
    const std::filesystem::path program = ServerProgram();
    if (program.empty()) return;
    // The server picks a free display itself and writes its number to standard output.
    std::vector<std::string> argv{program.string(), "-displayfd", "1", "-nolisten", "tcp", "-screen", "0",
                                  "1024x1024x24"};
    argv.insert(argv.end(), serverOptions.begin(), serverOptions.end());
    server_ = std::make_unique<ChildProcess>(argv, std::vector<std::string>{}, folder);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (server_->Started() && std::chrono::steady_clock::now() < deadline) {
        const std::string out = server_->Stdout();
        // Waiting for the line's end keeps a half-written number from being taken: "12\n" gives
        // ":12", while "1" alone is polled again.
        if (const auto end = out.find('\n'); end != std::string::npos) {
            name_ = ":" + out.substr(0, end);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

}  // namespace vekt
