/*
 * Turns each frame's touches or mouse buttons into down, up and click calls on widgets. Process
 * first releases widgets that can no longer be used, then hands each pointer event to Down or Up.
 * Down raycasts to find a widget and records it in the shared press list; Up looks the pointer up
 * there, so a release goes to the widget that took the press wherever the pointer is by then.
 */
#include "platform/widgets/EventSystem.h"

#include <algorithm>
#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Selectable.h"

namespace vekt {

namespace {

// Keys the mouse in the press list, where touches are keyed by their fingerId.
constexpr int kMousePointer = -1;

struct Press {
    int pointer = 0;
    Ref<Selectable> target;
};

std::vector<Press>& Presses() {
    static std::vector<Press> presses;
    return presses;
}

// The widget that takes a press on this graphic: the nearest Selectable on its object or above.
Selectable* HandlerOf(Graphic* graphic) {
    if (!graphic) return nullptr;
    for (GameObject* o = &graphic->gameObject(); o; o = o->parent()) {
        if (auto* s = o->GetComponent<Selectable>()) return s;
    }
    return nullptr;
}

void Up(int pointer, Vector2 position, bool canceled) {
    auto& presses = Presses();
    auto it = std::find_if(presses.begin(), presses.end(), [pointer](const Press& p) { return p.pointer == pointer; });
    if (it == presses.end()) return;
    // Copied out because erase destroys the entry. Erasing before the callbacks means that code
    // they run finds this pointer already released.
    const Ref<Selectable> target = it->target;
    presses.erase(it);
    if (!target) return;
    target->OnPointerUp();
    // Tested again because OnPointerUp may have removed or disabled the widget. Letting go over
    // another widget gives the up call but no click.
    if (!canceled && target && target->IsInteractable() && HandlerOf(EventSystem::Raycast(position)) == target.Get()) {
        target->OnPointerClick();
    }
}

void Down(int pointer, Vector2 position) {
    // A pointer that went down again without a release seen (a lost event) lets go of what it held first.
    Up(pointer, position, true);
    Selectable* target = HandlerOf(EventSystem::Raycast(position));
    // A press on a graphic with no usable widget stops there all the same.
    if (!target || !target->IsInteractable()) return;
    Presses().push_back(Press{pointer, Ref<Selectable>(target)});
    target->OnPointerDown();
}

// A widget hidden, disabled or removed while pressed is let go without a click.
void DropLostPresses() {
    // The callbacks wait until erase_if is done, as one that changed the press list during the
    // pass would invalidate it.
    std::vector<Ref<Selectable>> lost;
    std::erase_if(Presses(), [&lost](const Press& p) {
        if (p.target && p.target->IsInteractable()) return false;
        lost.push_back(p.target);
        return true;
    });
    for (const Ref<Selectable>& s : lost) {
        if (s) s->OnPointerUp();
    }
}

}  // namespace

Graphic* EventSystem::Raycast(Vector2 screenPixels) {
    Graphic* top = nullptr;
    Canvas::ForEachDrawnGraphic([&](Graphic& g) {
        // Each later hit replaces the earlier one, so the result relies on graphics being visited
        // in drawing order, bottom first.
        if (g.raycastTarget && g.rectTransform()->ScreenRect().Contains(screenPixels)) top = &g;
    });
    return top;
}

bool EventSystem::IsCovered(const GameObject& object) {
    const auto* rect = object.GetComponent<RectTransform>();
    if (!rect) return false;
    const Graphic* top = Raycast(rect->ScreenRect().center());
    if (!top) return false;
    // A hit on the object itself or on a descendant, such as a button's label, is no cover.
    for (const GameObject* o = &top->gameObject(); o; o = o->parent()) {
        if (o == &object) return false;
    }
    return true;
}

bool EventSystem::IsPointerOverWidget(int pointer) {
    const int touches = Input::TouchCount();
    if (touches == 0) return Raycast(Input::MousePosition()) != nullptr;
    for (int i = 0; i < touches; ++i) {
        const Touch t = Input::GetTouch(i);
        if (t.fingerId == pointer) return Raycast(t.position) != nullptr;
    }
    return false;
}

void EventSystem::Process() {
    DropLostPresses();
    const int touches = Input::TouchCount();
    if (touches > 0) {
        for (int i = 0; i < touches; ++i) {
            const Touch t = Input::GetTouch(i);
            if (t.phase == TouchPhase::Began) Down(t.fingerId, t.position);
            if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
                Up(t.fingerId, t.position, t.phase == TouchPhase::Canceled);
            }
        }
        // Leaving here keeps the mouse from pressing the same widget a second time.
        return;
    }
    const Vector2 mouse = Input::MousePosition();
    if (Input::GetMouseButtonDown(0)) Down(kMousePointer, mouse);
    if (Input::GetMouseButtonUp(0)) Up(kMousePointer, mouse, false);
}

}  // namespace vekt
