#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/widgets/CanvasRect.h"

namespace vekt {

/// How far in a panel picture of the sprite tool draws its inner rim, as shares of the picture's width and
/// height: what stands on the panel stays inside it, clear of the rim and the shadow under it.
struct PanelRim {
    float side, top, bottom;

    /// The rim of the menu or dialog panel picture at this asset path; null for a picture that is neither.
    static const PanelRim* OfPanel(const std::string& sprite) {
        static constexpr PanelRim kMenu{40.0f / 960, 33.0f / 1280, 47.0f / 1280};
        static constexpr PanelRim kDialog{36.0f / 900, 30.0f / 640, 42.0f / 640};
        if (sprite == "sprites/panel_menu.png") return &kMenu;
        if (sprite == "sprites/panel_dialog.png") return &kDialog;
        return nullptr;
    }
    /// The rim of a table row's picture, which also frames the statistics chart. A row's own button (the
    /// results' replay button) may stand over it, as it must stay large enough to press.
    static const PanelRim& Row() {
        static constexpr PanelRim kRow{24.0f / 880, 21.0f / 144, 27.0f / 144};
        return kRow;
    }
};

inline void ExpectInsideRim(const CanvasRect& inner, const CanvasRect& frame, const PanelRim& rim,
                            const std::string& what) {
    const float side = rim.side * frame.width();
    EXPECT_GE(inner.min.x, frame.min.x + side - 0.5f) << what << " over the left of its panel";
    EXPECT_LE(inner.max.x, frame.max.x - side + 0.5f) << what << " over the right of its panel";
    const float top = rim.top * frame.height();
    const float bottom = rim.bottom * frame.height();
    EXPECT_LE(inner.max.y, frame.max.y - top + 0.5f) << what << " over the top of its panel";
    EXPECT_GE(inner.min.y, frame.min.y + bottom - 0.5f) << what << " over the foot of its panel";
}

}  // namespace vekt
