#pragma once

#include <string>

#include "platform/widgets/Selectable.h"

namespace vekt {

/// Holds the named virtual button (VirtualButtons) for as long as it is pressed.
class HoldButton : public Selectable {
public:
    std::string buttonName;  ///< For example "RudeRuru" or "ShakeBox".

    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnPointerClick() override {}
    void OnDestroy() override;

private:
    bool holding_ = false;
};

}  // namespace vekt
