/*
 * Rasterises shapes, given as signed distance functions, into a premultiplied colour buffer. Fill,
 * Shadow and Glow each turn the distance at a pixel into a coverage and pass it to Blend, which
 * lays the colour over what is there, so later calls cover earlier ones. ToRgba8 divides the alpha
 * back out at the end.
 */
#include "Canvas.h"

#include <cmath>

namespace vekt::spritegen {

namespace {

constexpr int kSubsamples = 4;
// Beyond this distance from an edge a pixel is wholly in or out (half the pixel diagonal, with room to
// spare).
constexpr float kEdgeBand = 0.75f;

// The two edges must differ, since their gap is the divisor.
float SmoothStep(float edge0, float edge1, float x) {
    const float t = Mathf::Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); }

}  // namespace

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      premultiplied_(static_cast<std::size_t>(width * height), Color::Clear()) {}

void Canvas::Fill(const Shape& shape, const Paint& paint) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Vector2 centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const float d = shape(centre);
            // Distances are negative inside the shape and positive outside, so this skips pixels
            // that the shape cannot touch.
            if (d > kEdgeBand) continue;
            float coverage = 1.0f;
            if (d > -kEdgeBand) {
                coverage = 0.0f;
                for (int sy = 0; sy < kSubsamples; ++sy) {
                    for (int sx = 0; sx < kSubsamples; ++sx) {
                        const Vector2 sub(
                            static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSubsamples,
                            static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSubsamples);
                        // Each sample stands for a cell a quarter pixel wide, so its coverage
                        // ramps from 1 at a distance of -0.125 to 0 at +0.125 instead of jumping
                        // at the edge.
                        coverage += Mathf::Clamp01(0.5f - shape(sub) * kSubsamples);
                    }
                }
                coverage /= kSubsamples * kSubsamples;
            }
            // The paint is read once, at the pixel centre; only the coverage is supersampled.
            Blend(x, y, paint.At(centre), coverage);
        }
    }
}

void Canvas::Shadow(const Shape& shape, Vector2 offset, float softness, Color color) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Vector2 centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // Subtracting the offset from the sample point moves the shape by plus the offset.
            // Coverage is one half exactly on the moved edge.
            Blend(x, y, color, 1.0f - SmoothStep(-softness, softness, shape(centre - offset)));
        }
    }
}

void Canvas::Glow(const Shape& shape, float reach, Color color) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Vector2 centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // Inside the shape the distance is negative and the fade stays 1. Squaring makes the
            // light drop faster: halfway out it is 0.25, not 0.5.
            const float fade = 1.0f - SmoothStep(0.0f, 1.0f, shape(centre) / reach);
            Blend(x, y, color, fade * fade);
        }
    }
}

// Takes a straight-alpha colour and stores it multiplied by its alpha. Opaque red at half coverage
// over a clear pixel is kept as (0.5, 0, 0, 0.5), which ToRgba8 turns into 255, 0, 0, 128.
void Canvas::Blend(int x, int y, Color color, float coverage) {
    const float a = color.a * coverage;
    if (a <= 0.0f) return;
    Color& dst = premultiplied_[static_cast<std::size_t>(y * width_ + x)];
    const float keep = 1.0f - a;
    dst = {color.r * a + dst.r * keep, color.g * a + dst.g * keep, color.b * a + dst.b * keep,
           a + dst.a * keep};
}

std::vector<std::uint8_t> Canvas::ToRgba8() const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(premultiplied_.size() * 4);
    for (const Color& c : premultiplied_) {
        // A fully transparent pixel has no colour to recover, so it becomes zero rather than a
        // division by zero.
        const float unmul = c.a > 0.0f ? 1.0f / c.a : 0.0f;
        bytes.push_back(ToByte(c.r * unmul));
        bytes.push_back(ToByte(c.g * unmul));
        bytes.push_back(ToByte(c.b * unmul));
        bytes.push_back(ToByte(c.a));
    }
    return bytes;
}

}  // namespace vekt::spritegen
