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

    /// Whether a button holding this name is drawn on screen and none drawn can be pressed, because each is
    /// covered by something drawn above it or not interactable. False when no such button is drawn.
    static bool IsCovered(const std::string& name);

private:
    bool holding_ = false;
};

}  // namespace vekt
