#include "SpriteFolder.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

#include "Palette.h"
#include "SpriteCatalog.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace vekt::spritegen {

namespace {

// Compilers may round the drawing maths a little differently; real changes to a picture move far more.
constexpr double kMaxMeanDifference = 0.5;

std::vector<std::uint8_t> Render(const SpriteEntry& entry) {
    Canvas canvas(entry.width, entry.height);
    entry.draw(canvas);
    return canvas.ToRgba8();
}

bool AnyVisible(const std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 3; i < rgba.size(); i += 4) {
        if (rgba[i] > 0) return true;
    }
    return false;
}

// Mean difference of the premultiplied channels, so the colour of nearly clear pixels does not count.
double MeanDifference(const std::vector<std::uint8_t>& a, const std::uint8_t* b) {
    double sum = 0.0;
    for (std::size_t i = 0; i < a.size(); i += 4) {
        for (std::size_t k = 0; k < 4; ++k) {
            const double wa = k == 3 ? 255.0 : a[i + 3];
            const double wb = k == 3 ? 255.0 : b[i + 3];
            sum += std::fabs(a[i + k] * wa - b[i + k] * wb) / 255.0;
        }
    }
    return sum / static_cast<double>(a.size());
}

std::string HexOf(Color c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", static_cast<unsigned>(std::lround(c.r * 255.0f)),
                  static_cast<unsigned>(std::lround(c.g * 255.0f)),
                  static_cast<unsigned>(std::lround(c.b * 255.0f)));
    return text;
}

}  // namespace

SpriteFolder::SpriteFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

bool SpriteFolder::Write() const {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    bool ok = true;
    for (const SpriteEntry& entry : SpriteCatalog::All()) {
        const std::vector<std::uint8_t> rgba = Render(entry);
        const std::string path = (folder_ / entry.file).string();
        if (stbi_write_png(path.c_str(), entry.width, entry.height, 4, rgba.data(), entry.width * 4) == 0) {
            std::fprintf(stderr, "vekt-spritegen: cannot write %s\n", path.c_str());
            ok = false;
        }
    }
    std::ofstream readme(folder_ / "README.md", std::ios::binary);
    readme << ReadmeText();
    if (!readme) {
        std::fprintf(stderr, "vekt-spritegen: cannot write %s\n", (folder_ / "README.md").string().c_str());
        ok = false;
    }
    return ok;
}

bool SpriteFolder::Check() const {
    bool ok = true;
    const auto fail = [&ok](const std::string& file, const std::string& why) {
        std::fprintf(stderr, "vekt-spritegen: %s: %s\n", file.c_str(), why.c_str());
        ok = false;
    };
    for (const SpriteEntry& entry : SpriteCatalog::All()) {
        const std::vector<std::uint8_t> drawn = Render(entry);
        if (!AnyVisible(drawn)) fail(entry.file, "draws nothing visible");
        int w = 0;
        int h = 0;
        int channels = 0;
        const std::string path = (folder_ / entry.file).string();
        stbi_uc* stored = stbi_load(path.c_str(), &w, &h, &channels, 4);
        if (stored == nullptr) {
            fail(entry.file, "missing or unreadable; regenerate the folder");
            continue;
        }
        if (w != entry.width || h != entry.height) {
            fail(entry.file, "stored at a different size; regenerate the folder");
        } else if (MeanDifference(drawn, stored) > kMaxMeanDifference) {
            fail(entry.file, "differs from what the drawing code makes; regenerate the folder");
        }
        stbi_image_free(stored);
    }
    std::ifstream readme(folder_ / "README.md", std::ios::binary);
    const std::string stored{std::istreambuf_iterator<char>(readme), std::istreambuf_iterator<char>()};
    if (stored != ReadmeText()) fail("README.md", "missing or out of date; regenerate the folder");
    return ok;
}

std::string SpriteFolder::ReadmeText() {
    std::ostringstream out;
    out << "# Interface sprites\n\n"
           "Every picture here is drawn from code by `tools/spritegen` (anti-aliased signed-distance shapes, "
           "edges\n"
           "supersampled 4x4). Do not edit them by hand; change the drawing code and regenerate:\n\n"
           "```\n"
           "cmake --preset release && cmake --build build/release --target vekt-spritegen\n"
           "build/release/bin/vekt-spritegen assets/sprites\n"
           "```\n\n"
           "The test `spritegen.CommittedSpritesCurrent` (`vekt-spritegen --check assets/sprites`) fails "
           "when this\n"
           "folder is not what the drawing code produces. This README is written by the tool as well.\n\n"
           "The folder `ads/` is not this tool's: it holds the house advertisements' cards of the levels, "
           "rendered by\n"
           "`tools/adpictures` from the level templates (`vekt-adpictures assets/sprites/ads`; checked by\n"
           "`adpictures.CommittedPicturesCurrent`).\n\n"
           "Sizes are pixels of the 1080x1920 reference canvas. Pictures are straight-alpha RGBA PNG. Digits "
           "and\n"
           "`lamp_glow.png` are white so an image colour tints them. At rest a button's face sits above the "
           "picture's\n"
           "centre, on its darker lip: put its label or icon 10 px higher (5 px on the pressed picture).\n\n"
           "| File | Size | Use |\n|---|---|---|\n";
    for (const SpriteEntry& entry : SpriteCatalog::All()) {
        out << "| `" << entry.file << "` | " << entry.width << "x" << entry.height << " | " << entry.purpose
            << " |\n";
    }
    out << "\n## Palette\n\n| Name | Colour | Used for |\n|---|---|---|\n";
    for (const Palette::Entry& e : Palette::kEntries) {
        out << "| " << e.name << " | `" << HexOf(e.color) << "` | " << e.use << " |\n";
    }
    return out.str();
}

}  // namespace vekt::spritegen
