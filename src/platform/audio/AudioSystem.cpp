#include "platform/audio/AudioSystem.h"

namespace vekt {

namespace {
AudioSystem* g_current = nullptr;
}

AudioSystem::AudioSystem() { g_current = this; }
AudioSystem::~AudioSystem() {
    if (g_current == this) g_current = nullptr;
}

AudioSystem* AudioSystem::Current() { return g_current; }

bool AudioSystem::Open() { return false; }

}  // namespace vekt
