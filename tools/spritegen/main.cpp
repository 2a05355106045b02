// Draws the interface pictures into a folder, or checks that a folder holds what it would draw; or the desktop icon.
#include <cstdio>
#include <string>

#include "AppIcon.h"
#include "SpriteFolder.h"
#include "platform/core/CrashHandler.h"

int main(int argc, char** argv) {
    vekt::CrashHandler::Install();
    const std::string usage =
        "usage: vekt-spritegen <folder>          draw every sprite and the README into the folder\n"
        "       vekt-spritegen --check <folder>  fail unless the folder holds what would be drawn\n"
        "       vekt-spritegen --icons <folder>  draw the desktop icon into an icon theme folder\n";
    if (argc == 2 && argv[1][0] != '-') {
        return vekt::spritegen::SpriteFolder(argv[1]).Write() ? 0 : 1;
    }
    if (argc == 3 && std::string(argv[1]) == "--icons") {
        return vekt::spritegen::AppIcon::WriteTheme(argv[2]) ? 0 : 1;
    }
    if (argc == 3 && std::string(argv[1]) == "--check") {
        return vekt::spritegen::SpriteFolder(argv[2]).Check() ? 0 : 1;
    }
    std::fputs(usage.c_str(), stderr);
    return 2;
}
