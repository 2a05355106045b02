#pragma once

#include "platform/device/Device.h"
#include "platform/device/Screen.h"

namespace vekt {

/// Which version of a picture an advertisement shows.
enum class AdOrientation { Undefined = 0, Portrait = 1, Landscape = 2 };

/// Whether the house advertisements take the portrait version: from the screen's orientation setting, and with
/// automatic rotation from how the device is held; portrait whenever the answer is not clearly landscape.
bool IsPortraitScreen(ScreenOrientation setting, DeviceOrientation device);
/// The same for the screen and device as they are now.
bool IsPortraitScreen();

}  // namespace vekt
