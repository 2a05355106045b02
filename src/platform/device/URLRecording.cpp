/*
 * Recordings nest like a stack, so they must end in reverse order.
 */
#include "platform/device/URLRecording.h"

namespace vekt {

URLRecording::URLRecording() : previous_(active_) { active_ = this; }

URLRecording::~URLRecording() { active_ = previous_; }

}  // namespace vekt
