#pragma once

#include <string>

namespace vekt {

/// How the device is held. A desktop cannot tell: its screen's shape is Screen::CurrentOrientation().
enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

enum class RuntimePlatform { LinuxDesktop, WindowsDesktop, Android, Other };

/// The machine the game runs on.
class Device {
public:
    static DeviceOrientation Orientation();
    /// One short vibration where the device has a haptic motor, and a rumble of every open game controller.
    static void Vibrate();
    /// A network interface other than loopback is up; nothing is contacted.
    static bool InternetReachable();
    static RuntimePlatform Platform();
    /// The application's version, "major.minor.patch".
    static std::string Version();
    /// Asks the application to quit at the end of the frame.
    static void Quit();
    /// Opens a link in the browser or store; answers whether the system took it. A link the system cannot open
    /// is reported once on stderr. While a URLRecording lives the link is recorded there instead.
    static bool OpenURL(const std::string& url);
};

}  // namespace vekt
