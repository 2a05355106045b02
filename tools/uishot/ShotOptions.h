#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vekt {

/// What vekt-uishot renders: a scene at a size, with some objects switched on and some texts filled.
struct ShotOptions {
    std::string scene = "scenes/InterfaceLab.json";
    int width = 540;
    int height = 960;
    std::string out = "uishot.png";
    int language = 0;                 ///< 0 English, 1 Chinese, 2 Japanese.
    std::string captions;             ///< A caption file {"KEY": {"en": .., "zh": .., "jp": ..}} laid over the table.
    std::vector<std::string> show;    ///< Object paths switched on before the first frame.
    std::vector<std::string> hide;    ///< Object paths switched off.
    std::vector<std::pair<std::string, std::string>> texts;  ///< Text object path and the text it shows.
    /// Bindable methods called after the first frames, as "Path:Component.Method" with an optional "=arg".
    std::vector<std::string> calls;
    int frames = 3;

    static std::optional<ShotOptions> Parse(int argc, char** argv, std::string* error);
    static const char* Usage();
};

}  // namespace vekt
