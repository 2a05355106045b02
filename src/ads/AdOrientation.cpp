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

bool IsPortraitScreen() { return IsPortraitScreen(Screen::orientation, Device::Orientation()); }

}  // namespace vekt
