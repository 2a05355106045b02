#include "platform/render/RenderSystem.h"

namespace vekt {

namespace {
RenderSystem* g_current = nullptr;
}

struct RenderSystem::Impl {
    bool window = false;
};

RenderSystem::RenderSystem() : impl_(std::make_unique<Impl>()) {}
RenderSystem::~RenderSystem() {
    if (g_current == this) g_current = nullptr;
}

RenderSystem* RenderSystem::Current() { return g_current; }
void RenderSystem::SetCurrent(RenderSystem* system) { g_current = system; }

bool RenderSystem::OpenWindow(const std::string&, int, int) { return false; }
bool RenderSystem::HasWindow() const { return impl_->window; }
bool RenderSystem::HandleEvent(const SDL_Event&) { return false; }
void RenderSystem::Render(float) {}

}  // namespace vekt
