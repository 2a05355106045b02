/*
 * Turns the command line into a filled ShotOptions, reading it strictly as pairs of flag and
 * value. The first bad pair ends parsing with a message in error and an empty result, which main
 * prints along with the usage text. A single-valued option given twice keeps the last value, while
 * show, hide, text and call entries pile up in the order given.
 */
#include "ShotOptions.h"

#include <cstdio>

namespace vekt {

const char* ShotOptions::Usage() {
    return "usage: vekt-uishot [--scene scenes/X.json] [--size WxH] [--out file.png] [--lang en|zh|jp]\n"
           "                   [--captions file.json] [--show Path]... [--hide Path]... [--text Path=Text]...\n"
           "                   [--call Path:Component.Method[=arg]]... [--frames N]";
}

std::optional<ShotOptions> ShotOptions::Parse(int argc, char** argv, std::string* error) {
    ShotOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        // Each flag takes a value, so this check comes before the name is looked at: an unknown
        // flag in last place is reported as missing its value.
        if (i + 1 >= argc) {
            *error = "missing value after " + flag;
            return std::nullopt;
        }
        const std::string value = argv[++i];
        if (flag == "--scene") {
            o.scene = value;
        } else if (flag == "--size") {
            // Both numbers must convert and be positive: "540x960" gives 540 and 960, while "540"
            // converts only one and is refused.
            if (std::sscanf(value.c_str(), "%dx%d", &o.width, &o.height) != 2 || o.width <= 0 || o.height <= 0) {
                *error = "--size wants WxH, got " + value;
                return std::nullopt;
            }
        } else if (flag == "--out") {
            o.out = value;
        } else if (flag == "--lang") {
            if (value == "en") {
                o.language = 0;
            } else if (value == "zh") {
                o.language = 1;
            } else if (value == "jp") {
                o.language = 2;
            } else {
                *error = "--lang is en, zh or jp";
                return std::nullopt;
            }
        } else if (flag == "--captions") {
            o.captions = value;
        } else if (flag == "--show") {
            o.show.push_back(value);
        } else if (flag == "--hide") {
            o.hide.push_back(value);
        } else if (flag == "--text") {
            // Splits at the first '=', so the text may hold more of them: "Menu/Title=a=b" puts
            // "a=b" on Menu/Title.
            const auto eq = value.find('=');
            if (eq == std::string::npos) {
                *error = "--text wants Path=Text";
                return std::nullopt;
            }
            o.texts.emplace_back(value.substr(0, eq), value.substr(eq + 1));
        } else if (flag == "--call") {
            o.calls.push_back(value);
        } else if (flag == "--frames") {
            o.frames = std::atoi(value.c_str());
        } else {
            *error = "unknown option " + flag;
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace vekt
