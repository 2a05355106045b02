/*
 * Drives a fill image from the hold-off left on one action. Each LateUpdate asks Left for a share,
 * where 0 means ready and 1 means fully blocked, and copies it to the image.
 */
#include "ui/HoldOffFill.h"

#include <algorithm>

#include "game_flow/InputManager.h"
#include "game_flow/RudeRuruManager.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/widgets/Image.h"
#include "playfield/Dropper.h"
#include "playfield/DropperContainerSet.h"
#include "playfield/ShakeController.h"

namespace vekt {

float HoldOffFill::Left() const {
    const InputManager* input = InputManager::Active();
    if (!input) return 0.0f;
    const RudeRuruManager* manager = input->rudeRuruManager.Get();
    if (action == Action::Drop) {
        float left = input->DropHoldOff();
        // With no balls left the fill stays full, whatever the input's own hold-off says.
        if (manager && manager->BallCount() <= 0) return 1.0f;
        const Dropper* dropper = manager ? manager->CurrentDropper().Get() : nullptr;
        // The dropper counts only while occupied, and the test on minHiatus keeps the division
        // from meeting zero. A timer of 0.5 with a hiatus of 2 gives 0.25, which wins only over a
        // smaller input hold-off.
        if (dropper && dropper->Status() == Dropper::DropperStatus::Occupied && dropper->minHiatus > 0.0f) {
            left = std::max(left, std::clamp(dropper->DropTimer() / dropper->minHiatus, 0.0f, 1.0f));
        }
        return left;
    }
    if (!manager) return input->ShakeHoldOff();
    // With none left, or in a level whose container cannot be shaken, every press is refused.
    const DropperContainerSet* set = manager->CurrentDropperContainerSet().Get();
    const ShakeController* shaker = set ? set->shakeController.Get() : nullptr;
    if (manager->ShakeCount() <= 0 || !shaker) return 1.0f;
    return std::max(input->ShakeHoldOff(), shaker->MotionLeft());
}

void HoldOffFill::LateUpdate() {
    Image* fill = imgFill.Get();
    if (!fill) return;
    const float left = Left();
    fill->fillAmount = left;
    // The image is switched off altogether once nothing is left to wait for.
    fill->enabled = left > 0.0f;
}

VEKT_COMPONENT(HoldOffFill) {
    t.Field("imgFill", &HoldOffFill::imgFill)
        .Field("action", &HoldOffFill::action);
}

}  // namespace vekt
