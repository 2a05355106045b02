/*
 * Turns a rendered view of a level into a picture card, either the full view or a strip cut from
 * its middle, with a frame, a number badge and a play badge painted on. Everything is drawn by the
 * CPU straight into RGBA bytes, and each shape works out a coverage per pixel and hands it to
 * Blend. Later shapes cover earlier ones, so the order of calls is the layering. Sizes follow from
 * the picture's shorter side or the strip's height, apart from the badges' rings.
 */
#include "CardArt.h"

#include <algorithm>
#include <cmath>

#include "platform/widgets/Sprite.h"

namespace vekt::adpictures {

namespace {

// Channels run from 0 to 1 and are scaled to bytes only in Blend.
struct Rgb {
    float r, g, b;
};
// The interface palette: amber frame, navy plates, cream icon.
constexpr Rgb kAmber{1.0f, 0.757f, 0.302f};
constexpr Rgb kNavyDeep{0.047f, 0.086f, 0.188f};
constexpr Rgb kCream{1.0f, 0.957f, 0.871f};

// Mixes a colour into one pixel and leaves it opaque. Pixels outside the picture are skipped, so
// shapes may hang over its edges without checks of their own. For example, a byte of 100 under a
// full channel at alpha 0.25 becomes 75 + 63.75, rounded to 139.
void Blend(DecodedImage& image, int x, int y, Rgb color, float alpha) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height || alpha <= 0.0f) return;
    unsigned char* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
    const float a = std::min(alpha, 1.0f);
    p[0] = static_cast<unsigned char>(std::lround(p[0] * (1 - a) + color.r * 255.0f * a));
    p[1] = static_cast<unsigned char>(std::lround(p[1] * (1 - a) + color.g * 255.0f * a));
    p[2] = static_cast<unsigned char>(std::lround(p[2] * (1 - a) + color.b * 255.0f * a));
    p[3] = 255;
}

/// Darkens the edges so the frame and badges stand out of any level's colours.
void Vignette(DecodedImage& image) {
    const float cx = image.width * 0.5f;
    const float cy = image.height * 0.5f;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const float dx = (x - cx) / cx;
            const float dy = (y - cy) / cy;
            // Dividing by the root of 2 makes d 0 at the centre and 1 at the corners, whatever the
            // picture's shape. Darkening starts at 0.55 and is capped at 0.6: the middle of a
            // side, at d = 0.707, gets about 0.22.
            const float d = std::sqrt(dx * dx + dy * dy) / std::sqrt(2.0f);
            Blend(image, x, y, kNavyDeep, std::clamp((d - 0.55f) * 1.4f, 0.0f, 0.6f));
        }
    }
}

/// A rounded frame of the given thickness along the picture's edge, anti-aliased.
void Frame(DecodedImage& image, float thickness, float radius) {
    const float w = static_cast<float>(image.width);
    const float h = static_cast<float>(image.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const float px = x + 0.5f;
            const float py = y + 0.5f;
            // Distance inside the rounded outer rectangle.
            const float qx = std::max(std::abs(px - w * 0.5f) - (w * 0.5f - radius), 0.0f);
            // qx and qy are both above zero only in the corner squares, beyond the centre of the
            // corner's arc.
            const float qy = std::max(std::abs(py - h * 0.5f) - (h * 0.5f - radius), 0.0f);
            const float outside = std::sqrt(qx * qx + qy * qy) - radius;
            const float inner = std::min(std::min(px, w - px), std::min(py, h - py));
            // Depth from the edge: measured to the arc in the corner squares, and to the nearest
            // side elsewhere.
            const float inside = qx > 0.0f && qy > 0.0f ? -outside : inner;
            if (outside > 0.0f) {
                // The cut-off corners are painted solid navy, not made transparent.
                Blend(image, x, y, kNavyDeep, 1.0f);
            } else if (inside < thickness + 1.0f) {
                // Full amber down to the thickness, then a fade over one more pixel: with a
                // thickness of 10, a depth of 10.5 gives half amber.
                Blend(image, x, y, kAmber, std::clamp(thickness + 1.0f - inside, 0.0f, 1.0f));
            }
        }
    }
}

// A filled circle with a soft rim: coverage is full up to half a pixel inside the radius, one half
// on it and zero half a pixel outside. The loops reach a pixel further so the rim isn't clipped.
void Disc(DecodedImage& image, float cx, float cy, float radius, Rgb color, float alpha) {
    for (int y = static_cast<int>(cy - radius - 1); y <= static_cast<int>(cy + radius + 1); ++y) {
        for (int x = static_cast<int>(cx - radius - 1); x <= static_cast<int>(cx + radius + 1); ++x) {
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            Blend(image, x, y, color, alpha * std::clamp(radius - d + 0.5f, 0.0f, 1.0f));
        }
    }
}

/// Draws a sprite into the box at (x, y) of the given size, sampled bilinearly, its alpha over the picture and its
/// colour multiplied by tint.
void Stamp(DecodedImage& image, const Sprite& sprite, float x, float y, float w, float h, Rgb tint) {
    for (int py = static_cast<int>(y); py < static_cast<int>(y + h); ++py) {
        for (int px = static_cast<int>(x); px < static_cast<int>(x + w); ++px) {
            // Maps the pixel's centre into sprite pixels; the half taken off makes whole numbers
            // fall on sample centres. A sprite 4 wide in a box 8 wide is read at -0.25, held to 0,
            // then at 0.25, 0.75 and so on.
            const float u = std::clamp((px + 0.5f - x) / w * sprite.width - 0.5f, 0.0f, sprite.width - 1.0f);
            const float v = std::clamp((py + 0.5f - y) / h * sprite.height - 0.5f, 0.0f, sprite.height - 1.0f);
            const int u0 = static_cast<int>(u);
            const int v0 = static_cast<int>(v);
            // On the last column or row the neighbour is the sample itself, so nothing is read
            // past the sprite's end.
            const int u1 = std::min(u0 + 1, sprite.width - 1);
            const int v1 = std::min(v0 + 1, sprite.height - 1);
            const float fu = u - u0;
            const float fv = v - v0;
            float sample[4];
            for (int c = 0; c < 4; ++c) {
                auto at = [&](int sx, int sy) {
                    return sprite.pixels[(static_cast<std::size_t>(sy) * sprite.width + sx) * 4 + c] / 255.0f;
                };
                sample[c] = (at(u0, v0) * (1 - fu) + at(u1, v0) * fu) * (1 - fv) +
                            (at(u0, v1) * (1 - fu) + at(u1, v1) * fu) * fv;
            }
            // Since tint multiplies, white art takes the tint's colour exactly, while black art
            // stays black.
            Blend(image, px, py, Rgb{sample[0] * tint.r, sample[1] * tint.g, sample[2] * tint.b}, sample[3]);
        }
    }
}

/// The level's number in the game's digit pictures on a navy disc centred at (cx, cy).
void NumberBadge(DecodedImage& image, int number, float cx, float cy, float radius) {
    Disc(image, cx, cy, radius + 4.0f, kAmber, 1.0f);
    Disc(image, cx, cy, radius, kNavyDeep, 1.0f);
    const std::string digits = std::to_string(number);
    const float h = radius * 1.1f;
    // Keeps the digits' 96 to 144 proportion. With a radius of 30 a digit is 33 high and 22 wide,
    // so a two-digit number spans 44 and starts 22 left of the centre.
    const float w = h * 96.0f / 144.0f;
    float x = cx - w * static_cast<float>(digits.size()) * 0.5f;
    for (char d : digits) {
        if (auto sprite = Sprite::Load(std::string("sprites/digit_") + d + ".png")) {
            Stamp(image, *sprite, x, cy - h * 0.5f, w, h, kAmber);
        }
        // Advances even when a digit's picture didn't load, so the others keep their places.
        x += w;
    }
}

// The larger cream disc goes first and shows as a ring 4 pixels wide around the amber one. Without
// the icon the badge is still drawn, only plain.
void PlayBadge(DecodedImage& image, float cx, float cy, float radius) {
    Disc(image, cx, cy, radius + 4.0f, kCream, 1.0f);
    Disc(image, cx, cy, radius, kAmber, 1.0f);
    if (auto icon = Sprite::Load("sprites/icon_play.png")) {
        const float s = radius * 1.3f;
        Stamp(image, *icon, cx - s * 0.5f, cy - s * 0.5f, s, s, kNavyDeep);
    }
}

}  // namespace

DecodedImage CardArt::FullScreen(const DecodedImage& view, int levelNumber) {
    DecodedImage card = view;
    // Works on the copy, so the caller's view is unchanged. The vignette goes first; run later, it
    // would darken the frame and the badges.
    Vignette(card);
    const float unit = static_cast<float>(std::min(card.width, card.height));
    Frame(card, unit * 0.02f, unit * 0.06f);
    const float badge = unit * 0.09f;
    // The badge's disc sits as far from the left side as from the last row. On a 1080 by 1920 card
    // its radius is 97.2 and its centre is 162 from both.
    NumberBadge(card, levelNumber, unit * 0.06f + badge, card.height - unit * 0.06f - badge, badge);
    PlayBadge(card, card.width * 0.5f, card.height - unit * 0.2f, unit * 0.11f);
    return card;
}

// Cuts the strip from the view's middle without scaling, so the view must be at least as wide and
// as high as the strip. A 320 by 50 strip of a 1280 by 720 view starts at column 480, row 335.
DecodedImage CardArt::Banner(const DecodedImage& view, int levelNumber, int width, int height) {
    DecodedImage strip;
    strip.width = width;
    strip.height = height;
    strip.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    const int left = (view.width - width) / 2;
    const int top = (view.height - height) / 2;
    for (int y = 0; y < height; ++y) {
        const unsigned char* from = &view.rgba[(static_cast<std::size_t>(y + top) * view.width + left) * 4];
        std::copy(from, from + static_cast<std::size_t>(width) * 4, &strip.rgba[static_cast<std::size_t>(y) * width * 4]);
    }
    const float h = static_cast<float>(height);
    Frame(strip, h * 0.05f, h * 0.2f);
    // Both badges are centred 0.55 of the height from their ends, which leaves room for the frame
    // beside them.
    NumberBadge(strip, levelNumber, h * 0.55f, h * 0.5f, h * 0.3f);
    PlayBadge(strip, width - h * 0.55f, h * 0.5f, h * 0.3f);
    return strip;
}

}  // namespace vekt::adpictures
