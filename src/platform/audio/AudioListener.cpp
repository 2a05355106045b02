/*
 * Forwards the global pause to AudioVoices, whose voice table holds the flag.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioVoices.h"

namespace vekt {

void AudioListener::SetPause(bool paused) { AudioVoices::SetPause(paused); }

bool AudioListener::Paused() { return AudioVoices::Paused(); }

}  // namespace vekt
