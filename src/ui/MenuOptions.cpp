/*
 * Shows the stored player options and writes changes back to them. Opening the menu refreshes all
 * its widgets from PlayerOptions before the clock is stopped, and the setters pass each new value
 * straight to PlayerOptions, so this menu keeps no copy of its own.
 */
#include "ui/MenuOptions.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Toggle.h"
#include "ui/PlayerOptions.h"

namespace vekt {

namespace {
// Percentages in the order of imgBarSpeeds: the first image stands for 100, the last for 50.
constexpr int kSpeeds[] = {100, 75, 50};
void ShowSwitch(const Ref<Toggle>& toggle, bool on) {
    // Set without notifying, so that displaying a stored value does not count as the player
    // changing it.
    if (Toggle* t = toggle.Get()) t->SetIsOnWithoutNotify(on);
}
}  // namespace

void MenuOptions::ShowMenu(bool tgt) {
    // Only a real change of state goes on, so the clock stop is taken once per opening.
    if (tgt == IsShown()) return;
    MenuUserInterface::ShowMenu(tgt);
    if (tgt) {
        ShowStored();
        clockStop.Take();
    } else {
        clockStop.Release();
    }
}

void MenuOptions::ShowStored() {
    const int speed = PlayerOptions::BarSpeedPercent();
    // Bounded by both lists, so a scene may wire fewer or more images. A speed of 75 colours the
    // second image as selected and the others as unselected.
    for (std::size_t i = 0; i < imgBarSpeeds.size() && i < std::size(kSpeeds); ++i) {
        if (Image* image = imgBarSpeeds[i].Get()) image->color = kSpeeds[i] == speed ? selectedColor : unselectedColor;
    }
    ShowSwitch(tglBarTick, PlayerOptions::BarTick());
    ShowSwitch(tglLargeText, PlayerOptions::LargeText());
    ShowSwitch(tglHighContrast, PlayerOptions::HighContrast());
    ShowSwitch(tglReducedMotion, PlayerOptions::ReducedMotion());
}

void MenuOptions::SetBarSpeed(int percent) {
    PlayerOptions::SetBarSpeedPercent(percent);
    // Reads the value back, so the highlight follows what PlayerOptions reports rather than the
    // percentage passed in.
    ShowStored();
}

void MenuOptions::SetBarTick(bool on) { PlayerOptions::SetSwitch(PlayerOptions::kBarTick, on); }
void MenuOptions::SetLargeText(bool on) { PlayerOptions::SetSwitch(PlayerOptions::kLargeText, on); }
void MenuOptions::SetHighContrast(bool on) { PlayerOptions::SetSwitch(PlayerOptions::kHighContrast, on); }
void MenuOptions::SetReducedMotion(bool on) { PlayerOptions::SetSwitch(PlayerOptions::kReducedMotion, on); }

VEKT_COMPONENT(MenuOptions) {
    using M = MenuOptions;
    t.Base<MenuUserInterface>()
        .Field("imgBarSpeeds", &M::imgBarSpeeds)
        .Field("selectedColor", &M::selectedColor)
        .Field("unselectedColor", &M::unselectedColor)
        .Field("tglBarTick", &M::tglBarTick)
        .Field("tglLargeText", &M::tglLargeText)
        .Field("tglHighContrast", &M::tglHighContrast)
        .Field("tglReducedMotion", &M::tglReducedMotion)
        .Method("SetBarSpeed", &M::SetBarSpeed, 100)
        .Method("SetBarTick", &M::SetBarTick, true)
        .Method("SetLargeText", &M::SetLargeText, true)
        .Method("SetHighContrast", &M::SetHighContrast, true)
        .Method("SetReducedMotion", &M::SetReducedMotion, true);
}

}  // namespace vekt
