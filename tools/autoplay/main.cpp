#include <iostream>

#include "AutoPlayer.h"
#include "AutoplayOptions.h"
#include "platform/app/QuitSignals.h"
#include "platform/core/CrashHandler.h"

int main(int argc, char** argv) {
    vekt::CrashHandler::Install();
    // A stopped run still closes its store and removes its private one.
    vekt::QuitSignals::Install();
    std::string error;
    const auto options = vekt::AutoplayOptions::Parse(argc, argv, &error);
    if (!options) {
        std::cerr << "vekt-autoplay: " << error << "\n" << vekt::AutoplayOptions::Usage() << "\n";
        return 2;
    }
    vekt::AutoPlayer player(*options, std::cout, std::cerr);
    return player.Run();
}
