/*
 * Drives widgets and named virtual buttons from a game controller. Each Update first lets
 * UpdateFocus move the focus and click the focused widget, then goes through the pad buttons and
 * sets the virtual button of each. The click comes first because an A press spent on a widget must
 * not also hold the button named for A. The focus and the per-button hold flags live in function
 * statics and carry over between frames.
 */
#include "platform/widgets/GamepadButtons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/VirtualButtons.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/HoldButton.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Toggle.h"

namespace vekt {

namespace {

struct PadButton {
    GamepadButton button;
    const char* name;
};

constexpr PadButton kPadButtons[] = {{GamepadButton::A, "RudeRuru"},
                                     {GamepadButton::X, "ShakeBox"},
                                     {GamepadButton::Start, "Cancel"},
                                     {GamepadButton::B, "Cancel"}};

// One flag per row of kPadButtons, by the same index: whether that row held its virtual button
// last frame.
std::array<bool, std::size(kPadButtons)>& Holding() {
    static std::array<bool, std::size(kPadButtons)> holding{};
    return holding;
}

Ref<Selectable>& Focus() {
    static Ref<Selectable> focus;
    return focus;
}

/// The buttons and toggles a press could reach now, each once.
std::vector<Selectable*> Reachable() {
    std::vector<Selectable*> found;
    Canvas::ForEachDrawnGraphic([&](Graphic& g) {
        // The widget a press on this graphic would reach, as the event system finds it.
        for (GameObject* o = &g.gameObject(); o; o = o->parent()) {
            if (!o->GetComponent<Selectable>()) continue;
            Selectable* s = o->GetComponent<Button>();
            if (!s) s = o->GetComponent<Toggle>();
            // The nearest selectable takes the press even if it is neither a button nor a toggle,
            // so the climb ends here instead of reaching a widget further up.
            if (!s) return;
            // Several graphics, such as a background and a label, can lead to the same widget.
            const bool known = std::find(found.begin(), found.end(), s) != found.end();
            // Requiring a rectangle here is what lets CentreOf use it without a null check.
            if (!known && s->IsInteractable() && s->GetComponent<RectTransform>() && !EventSystem::IsCovered(*o)) {
                found.push_back(s);
            }
            return;
        }
    });
    return found;
}

Vector2 CentreOf(const Selectable& s) { return s.GetComponent<RectTransform>()->ScreenRect().center(); }

/// The reachable widget nearest in a direction from the focused one, or, without one, the first reachable.
Selectable* Next(const std::vector<Selectable*>& reachable, Selectable* from, Vector2 direction) {
    if (!from) return reachable.empty() ? nullptr : reachable.front();
    const Vector2 origin = CentreOf(*from);
    Selectable* best = nullptr;
    float bestScore = 0.0f;
    for (Selectable* s : reachable) {
        if (s == from) continue;
        const Vector2 d = CentreOf(*s) - origin;
        const float along = Vector2::Dot(d, direction);
        // Drops widgets level with or behind the origin, so a move never goes backwards.
        if (along <= 0.0f) continue;
        // Straight ahead beats nearer but further to the side.
        const float score = along + 2.0f * std::fabs(d.x * direction.y - d.y * direction.x);
        // The lowest score wins, and the first found wins a tie. Moving up, a widget at offset
        // (30, 40) scores 40 + 2 * 30 = 100 and loses to one straight above at (0, 90), which
        // scores 90.
        if (!best || score < bestScore) {
            best = s;
            bestScore = score;
        }
    }
    // With nothing in that direction the focus stays where it is.
    return best ? best : from;
}

void SetFocus(Selectable* s) {
    Ref<Selectable>& focus = Focus();
    // Without this check a widget keeping the focus would be told to lose and regain it each
    // frame.
    if (focus.Get() == s) return;
    if (Selectable* old = focus.Get()) old->SetFocused(false);
    focus = s;
    if (s) s->SetFocused(true);
}

/// Moves the focus with the d-pad; answers whether A went to the focused widget this frame.
bool UpdateFocus() {
    constexpr std::pair<GamepadButton, Vector2> kMoves[] = {{GamepadButton::DPadUp, {0, 1}},
                                                            {GamepadButton::DPadDown, {0, -1}},
                                                            {GamepadButton::DPadLeft, {-1, 0}},
                                                            {GamepadButton::DPadRight, {1, 0}}};
    // Finding what is reachable looks under every widget for what covers it: with nothing focused and no move
    // asked for, nothing could change.
    const bool moves = std::any_of(std::begin(kMoves), std::end(kMoves),
                                   [](const auto& move) { return Input::GetGamepadButtonDown(move.first); });
    if (!Focus().Get() && !moves) return false;
    const std::vector<Selectable*> reachable = Reachable();
    Selectable* focused = Focus().Get();
    // A focused widget that was hidden, disabled or covered loses the focus. A d-pad press in the
    // same frame then starts again from the first reachable widget.
    if (focused && std::find(reachable.begin(), reachable.end(), focused) == reachable.end()) focused = nullptr;
    // Two directions pressed in one frame apply in turn, the second from where the first led.
    for (const auto& [button, direction] : kMoves) {
        if (Input::GetGamepadButtonDown(button)) focused = Next(reachable, focused, direction);
    }
    SetFocus(focused);
    if (!focused || !Input::GetGamepadButtonDown(GamepadButton::A)) return false;
    // The same sequence a pointer gives, so the widget sees a complete press within one frame.
    focused->OnPointerDown();
    focused->OnPointerUp();
    focused->OnPointerClick();
    return true;
}

}  // namespace

Selectable* GamepadButtons::Focused() { return Focus().Get(); }

void GamepadButtons::Update() {
    const bool clicked = UpdateFocus();
    for (std::size_t i = 0; i < std::size(kPadButtons); ++i) {
        const PadButton& p = kPadButtons[i];
        bool& holding = Holding()[i];
        const bool down = Input::GetGamepadButtonDown(p.button) && !(clicked && p.button == GamepadButton::A);
        const bool pressed = Input::GetGamepadButton(p.button) || down;
        // A hold begins only on a fresh press and then lives on through the flag. If A clicked a
        // focused widget, keeping it down starts no hold in later frames; neither does a button
        // pressed while its on-screen one was covered, until it is pressed anew.
        const bool holds = pressed && (holding || down) && !HoldButton::IsCovered(p.name);
        // Idle rows stay silent, so an idle B does not release the "Cancel" that Start is holding.
        if (holds || holding) VirtualButtons::SetHeld(p.name, holds);
        holding = holds;
    }
}

}  // namespace vekt
