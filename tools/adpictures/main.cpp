// Renders the house advertisements' pictures into a folder, or checks that a folder holds what it would render.
#include <cstdio>
#include <string>

#include "LevelCards.h"

int main(int argc, char** argv) {
    const std::string usage =
        "usage: vekt-adpictures <folder>          render every level's cards into the folder\n"
        "       vekt-adpictures --check <folder>  fail unless the folder holds what would be rendered\n";
    if (argc == 2 && std::string(argv[1]) != "--check") return vekt::adpictures::LevelCards::Write(argv[1]) ? 0 : 1;
    if (argc == 3 && std::string(argv[1]) == "--check") return vekt::adpictures::LevelCards::Check(argv[2]) ? 0 : 1;
    std::fputs(usage.c_str(), stderr);
    return 2;
}
