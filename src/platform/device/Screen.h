#pragma once

namespace vekt {

/// How the game wants the screen turned; AutoRotation follows the device.
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

/// Screen-sleep time-outs besides a number of seconds.
struct SleepTimeout {
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;
};

/// The drawing surface and its settings.
class Screen {
public:
    /// Drawable size in pixels of the window; with none, the application's window size setting.
    static int Width();
    static int Height();

    /// Whether the window has the player's attention (the input focus); true without a window.
    static bool HasFocus();
    /// Told by the application as its window gains and loses the focus.
    static void SetFocus(bool focused);

    /// The orientation setting; with AutoRotation the screen turns as Device::Orientation() reports.
    static inline ScreenOrientation orientation = ScreenOrientation::AutoRotation;
    /// How the screen is shown now: a fixed setting as it stands; with AutoRotation, on a desktop the window's
    /// shape (taller than wide is portrait, else landscape left), elsewhere AutoRotation, leaving it to the
    /// device's orientation.
    static ScreenOrientation CurrentOrientation();

    /// Seconds of no input before the screen dims, or a SleepTimeout value.
    static int GetSleepTimeout();
    static void SetSleepTimeout(int seconds);
};

}  // namespace vekt
