/*
 * Runs the widget layer's share of a frame before drawing, and lets callers press a widget by its
 * path without a pointer.
 */
#include "platform/widgets/Widgets.h"

#include "platform/render/RenderSystem.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/GamepadButtons.h"
#include "platform/widgets/KeyboardButtons.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/WidgetRenderer.h"

namespace vekt {

void Widgets::BeginFrame() {
    // Asked every frame because the renderer may have been replaced; AttachTo returns early when
    // it is already attached. Without a window, layout and input still run.
    if (RenderSystem* renderer = RenderSystem::Current(); renderer && renderer->HasWindow()) {
        WidgetRenderer::AttachTo(*renderer);
    }
    Canvas::LayoutAll();
    KeyboardButtons::Update();
    GamepadButtons::Update();
    EventSystem::Process();
}

bool Widgets::Click(const std::string& objectPath) {
    if (!SceneManager::HasCurrent()) return false;
    GameObject* object = SceneManager::Current().Find(objectPath);
    if (!object || !object->activeInHierarchy()) return false;
    // A Button takes precedence when the object carries both; the Toggle is looked up only without
    // one.
    Selectable* target = object->GetComponent<Button>();
    if (!target) target = object->GetComponent<Toggle>();
    if (!target || !target->IsInteractable()) return false;
    target->OnPointerDown();
    target->OnPointerUp();
    target->OnPointerClick();
    return true;
}

}  // namespace vekt
