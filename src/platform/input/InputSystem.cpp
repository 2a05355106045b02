#include "platform/input/InputSystem.h"

#include <SDL.h>

#include "platform/input/VirtualButtons.h"

namespace vekt {

void InputSystem::BeginFrame() {}

bool InputSystem::HandleEvent(const SDL_Event&) { return false; }

void InputSystem::EndFrame() { VirtualButtons::EndFrame(); }

void InputSystem::Reset() { VirtualButtons::ReleaseAll(); }

}  // namespace vekt
