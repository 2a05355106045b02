#include "ui/HoldOffFill.h"

#include <algorithm>

#include "game_flow/InputManager.h"
#include "game_flow/RudeRuruManager.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/widgets/Image.h"
#include "playfield/Dropper.h"

namespace vekt {

float HoldOffFill::Left() const {
    const InputManager* input = InputManager::Active();
    if (!input) return 0.0f;
    float left = action == Action::Drop ? input->DropHoldOff() : input->ShakeHoldOff();
    if (action != Action::Drop) return left;
    const RudeRuruManager* manager = input->rudeRuruManager.Get();
    const Dropper* dropper = manager ? manager->CurrentDropper().Get() : nullptr;
    if (dropper && dropper->Status() == Dropper::DropperStatus::Occupied && dropper->minHiatus > 0.0f) {
        left = std::max(left, std::clamp(dropper->DropTimer() / dropper->minHiatus, 0.0f, 1.0f));
    }
    return left;
}

void HoldOffFill::LateUpdate() {
    Image* fill = imgFill.Get();
    if (!fill) return;
    const float left = Left();
    fill->fillAmount = left;
    fill->enabled = left > 0.0f;
}

VEKT_COMPONENT(HoldOffFill) {
    t.Field("imgFill", &HoldOffFill::imgFill)
        .Field("action", &HoldOffFill::action);
}

}  // namespace vekt
