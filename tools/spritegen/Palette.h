/*
 * Turns 24-bit colour codes into float colours at compile time and gives them names for the
 * drawing code. The same constants feed a table of names and uses, which SpriteFolder prints into
 * the README after turning the floats back into hex codes. Changing a colour therefore alters both
 * the pictures painted with it and the README text that SpriteFolder::Check compares.
 */
#pragma once

#include <array>
#include <cstdint>

#include "platform/core/Color.h"

namespace vekt::spritegen {

/// A colour from its 0xRRGGBB code.
constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
    // The shifts bring red, green and blue in turn down to the low byte, and dividing by 255 maps
    // it to 0..1: 0xFFC14D splits into 255, 193 and 77, giving about 1.0, 0.76 and 0.30.
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

/// The one palette every picture is drawn from: deep navy surfaces, warm accents, cream ink.
struct Palette {
    // Replaces the alpha rather than scaling it, so whatever alpha `c` had is dropped.
    static constexpr Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

    static constexpr Color ink = Hex(0x060B18);
    static constexpr Color navyDeep = Hex(0x0C1630);
    static constexpr Color navy = Hex(0x15244A);
    static constexpr Color navyLight = Hex(0x24396A);
    static constexpr Color navyLine = Hex(0x4A6AA6);
    static constexpr Color cream = Hex(0xFFF4DE);
    static constexpr Color creamShade = Hex(0xE6D3B3);
    static constexpr Color amber = Hex(0xFFC14D);
    static constexpr Color orange = Hex(0xFF8A2B);
    static constexpr Color rust = Hex(0xB8501A);
    static constexpr Color teal = Hex(0x2FB8B0);
    static constexpr Color tealDark = Hex(0x1A6F78);
    static constexpr Color mint = Hex(0x49D88E);
    static constexpr Color coral = Hex(0xF2555A);
    static constexpr Color gold = Hex(0xFFD65C);

    struct Entry {
        const char* name;
        Color color;
        const char* use;
    };
    // The README lists the rows in this order. Change the size together with the rows: a size
    // larger than the list would leave entries with null names.
    static constexpr std::array<Entry, 15> kEntries{{
        {"ink", ink, "outlines and shadows"},
        {"navy deep", navyDeep, "panel bodies, lower end"},
        {"navy", navy, "panel bodies, upper end"},
        {"navy light", navyLight, "header bar, toggle box, bar frame"},
        {"navy line", navyLine, "panel borders, tracks"},
        {"cream", cream, "icons, highlights"},
        {"cream shade", creamShade, "lower end of glyph gradients"},
        {"amber", amber, "primary buttons (upper end), balls"},
        {"orange", orange, "primary buttons (lower end)"},
        {"rust", rust, "primary button lip"},
        {"teal", teal, "secondary buttons"},
        {"teal dark", tealDark, "secondary button lip"},
        {"mint", mint, "yes, check marks, bonus badges, bar bottom"},
        {"coral", coral, "no, off slashes, bar top"},
        {"gold", gold, "trophy, star flash, count-down ring"},
    }};
};

}  // namespace vekt::spritegen
