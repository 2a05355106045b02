#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "game_flow/KeyPreferences.h"
#include "platform/app/Application.h"
#include "platform/app/QuitSignals.h"
#include "platform/core/CrashHandler.h"
#include "platform/core/Log.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Folders.h"
#include "platform/storage/PreferenceStore.h"
#include "startup/CommandLine.h"

namespace {

/// Whether a window can be opened here: SDL finds a video driver of a real display. Video stays started when it
/// does, since finding the display again for the window would cost the player as long once more.
bool StartDisplay() {
    if (!vekt::RenderSystem::StartVideo()) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool real = driver && std::string(driver) != "offscreen" && std::string(driver) != "dummy";
    if (!real) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return real;
}

/// Plays headless through the autoplay player that sits beside this program.
int RunAutoplay(char** argv, const std::vector<std::string>& forwarded) {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::filesystem::path autoplay = (ec ? std::filesystem::path(argv[0]) : self).parent_path() / "vekt-autoplay";
    std::vector<char*> args{const_cast<char*>(autoplay.c_str())};
    for (const std::string& a : forwarded) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::fflush(stdout);
    execv(autoplay.c_str(), args.data());
    vekt::Log::Error("vekt: cannot start %s\n", autoplay.c_str());
    return 1;
}

int PlayInWindow(const vekt::CommandLine& command) {
    vekt::ApplicationOptions options;
    options.headless = false;
    options.openWindow = true;
    options.openAudio = true;
    options.windowWidth = command.windowWidth;
    options.windowHeight = command.windowHeight;
    options.firstScene = "StartUp";
    vekt::Application app(options);
    vekt::KeyPreferences::Apply(vekt::PreferenceStore::Current());
    const auto errors = app.LoadFirstScene();
    if (!errors.empty()) {
        for (const auto& e : errors) vekt::Log::Error("vekt: %s\n", e.ToString().c_str());
        return 1;
    }
    if (command.fullscreen && app.Renderer()) app.Renderer()->SetFullscreen(true);
    return app.Run();
}

}  // namespace

int main(int argc, char** argv) {
    const auto command = vekt::CommandLine::Parse({argv + 1, argv + argc});
    if (const auto status = command.Answer(std::cin, std::cout, std::cerr)) return *status;
    command.ApplyToThisRun();
    vekt::CrashHandler::Install(vekt::UserDataFolder() / "crash.log");
    // Before SDL starts, which would otherwise take both signals for itself.
    vekt::QuitSignals::Install();
    if (!StartDisplay()) {
        std::printf("Vekt: no display here, so the game plays itself headless (vekt-autoplay).\n");
        return RunAutoplay(argv, command.HeadlessArguments());
    }
    const int status = PlayInWindow(command);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return status;
}

