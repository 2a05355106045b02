#pragma once

#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/Ref.h"

namespace vekt {

class Image;

/// Shows over the drop or shake button how much of its hold-off is left, as a fill that runs out, so that a press
/// that is refused is seen to be refused. The drop's hold-off is the longer of the input's and the dropper's, the
/// shake's the longer of the input's and the running shake's; the fill stays full while the stock is spent or the
/// level has no shaker. All is read from the game's active input.
class HoldOffFill : public Component {
public:
    enum class Action : std::int32_t { Drop, Shake };

    Ref<Image> imgFill;
    Action action = Action::Drop;

    void LateUpdate() override;
    /// Share of the hold-off still to run, 0 when a press would be taken.
    float Left() const;
};

VEKT_ENUM_NAMES(HoldOffFill::Action, "Drop", "Shake");

}  // namespace vekt
