#include <gtest/gtest.h>

#include <functional>

#include "InterfaceLab.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Sprite.h"
#include "support/PanelRim.h"

namespace vekt {
namespace {

class PanelRimTest : public ::testing::TestWithParam<std::pair<int, int>> {};

// Every picture or button laid on a menu's panel, a dialog or a card stands inside the panel's drawn rim, in
// the interface as the game builds it, shown or not.
TEST_P(PanelRimTest, EveryPartOfAPanelStandsInsideItsRim) {
    InterfaceLab lab{LabOptions(GetParam().first, GetParam().second)};
    lab.Load();
    lab.app.Frame();
    int panels = 0;
    ForEachObject(*lab.app.Scenes().Find("Interface"), [&](GameObject& o) {
        const Image* image = o.GetComponent<Image>();
        const PanelRim* rim = image && image->sprite ? PanelRim::OfPanel(image->sprite->name) : nullptr;
        const auto* frame = o.GetComponent<RectTransform>();
        if (!rim || !frame) return;
        ++panels;
        for (const auto& child : o.children()) {
            const auto* part = child->GetComponent<RectTransform>();
            if (!part || !(child->GetComponent<Image>() || child->GetComponent<Button>())) continue;
            ExpectInsideRim(part->Rect(), frame->Rect(), *rim, child->PathName());
        }
    });
    EXPECT_GT(panels, 10) << "the menus, dialogs and cards are panels";
}

INSTANTIATE_TEST_SUITE_P(Screens, PanelRimTest,
                         ::testing::Values(std::pair{540, 960}, std::pair{1280, 800}));

}  // namespace
}  // namespace vekt
