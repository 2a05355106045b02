#include "ads/AdOrientation.h"

namespace vekt {

bool IsPortraitScreen(ScreenOrientation setting, DeviceOrientation device) {
    switch (setting) {
        case ScreenOrientation::LandscapeLeft:
        case ScreenOrientation::LandscapeRight: return false;
        case ScreenOrientation::AutoRotation:
            return device != DeviceOrientation::LandscapeLeft && device != DeviceOrientation::LandscapeRight;
        default: return true;
    }
}

// A desktop's screen takes its orientation from the window's shape; the device itself cannot tell.
bool IsPortraitScreen() { return IsPortraitScreen(Screen::CurrentOrientation(), Device::Orientation()); }

}  // namespace vekt
