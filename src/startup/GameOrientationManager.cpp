/*
 * Reduces what the screen and the device report to a coarse orientation and a detailed one, and
 * signals changes of the coarse one. Awake settles which manager stays, Start sets a known
 * beginning, and LateUpdate then compares a fresh CheckOrientation with the stored value.
 * CheckOrientation writes the detailed value itself but leaves storing the coarse one to
 * LateUpdate, so calling it from elsewhere does not swallow a change.
 */
#include "startup/GameOrientationManager.h"

#include "platform/device/Device.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace vekt {

namespace {

/// The screen counts as shown one way when the platform says so, or when it leaves it to auto-rotation and
/// the device is held that way.
bool ScreenIs(ScreenOrientation shown, DeviceOrientation held, ScreenOrientation wanted) {
    if (shown == wanted) return true;
    // A fixed orientation settles the matter; how the device is held counts only under
    // auto-rotation.
    if (shown != ScreenOrientation::AutoRotation) return false;
    switch (wanted) {
        case ScreenOrientation::Portrait: return held == DeviceOrientation::Portrait;
        case ScreenOrientation::PortraitUpsideDown: return held == DeviceOrientation::PortraitUpsideDown;
        case ScreenOrientation::LandscapeLeft: return held == DeviceOrientation::LandscapeLeft;
        case ScreenOrientation::LandscapeRight: return held == DeviceOrientation::LandscapeRight;
        case ScreenOrientation::AutoRotation: return false;
    }
    return false;
}

}  // namespace

void GameOrientationManager::Awake() {
    // A manager whose mode is Off does not claim the slot; it falls through and its object is
    // destroyed, even when the slot is empty.
    if (operationMode != Mode::Off && !instance) {
        instance = this;
        DontDestroyOnLoad(&gameObject());
        return;
    }
    if (instance.Get() == this) return;
    // The listeners come with each scene: those bound to the scene that is going away would never be called.
    if (GameOrientationManager* survivor = instance.Get(); survivor && OrientationChanged.SceneListenerCount() > 0) {
        survivor->OrientationChanged = OrientationChanged;
    }
    Destroy(&gameObject());
}

// The first check is compared with landscape left, so a game that begins in portrait raises
// OrientationChanged once and one that begins in landscape raises nothing.
void GameOrientationManager::Start() {
    orientation = ScreenOrientation::LandscapeLeft;
    detailedOrientation = ScreenOrientation::LandscapeLeft;
}

void GameOrientationManager::LateUpdate() {
    const ScreenOrientation now = CheckOrientation();
    if (now == orientation) return;
    // Stored before the signal goes out, so listeners that ask GetOrientation get the new value. A
    // turn from landscape left to landscape right changes only the detailed value and does not get
    // this far.
    orientation = now;
    OrientationChanged.Invoke();
}

ScreenOrientation GameOrientationManager::CheckOrientation() {
    const ScreenOrientation shown = Screen::CurrentOrientation();
    const DeviceOrientation held = Device::Orientation();
    switch (operationMode) {
        case Mode::Off: return orientation;
        case Mode::Normal: return CheckNormal(shown, held);
        case Mode::AlwaysPortrait:
            // The coarse answer is fixed in this mode; the detailed one still follows an
            // upside-down screen and is Portrait for anything else, a landscape screen included.
            detailedOrientation = ScreenIs(shown, held, ScreenOrientation::PortraitUpsideDown)
                                      ? ScreenOrientation::PortraitUpsideDown
                                      : ScreenOrientation::Portrait;
            return ScreenOrientation::Portrait;
        case Mode::AlwaysLandscape:
            detailedOrientation = ScreenIs(shown, held, ScreenOrientation::LandscapeRight)
                                      ? ScreenOrientation::LandscapeRight
                                      : ScreenOrientation::LandscapeLeft;
            return ScreenOrientation::LandscapeLeft;
    }
    return orientation;
}

// Takes the first row that matches the screen. Under auto-rotation with the device held landscape
// right, the first three rows fail and the fourth stores LandscapeRight as the detail and returns
// LandscapeLeft.
ScreenOrientation GameOrientationManager::CheckNormal(ScreenOrientation shown, DeviceOrientation held) {
    struct Row {
        ScreenOrientation screen;
        ScreenOrientation coarse;
    };
    constexpr Row rows[] = {
        {ScreenOrientation::Portrait, ScreenOrientation::Portrait},
        {ScreenOrientation::PortraitUpsideDown, ScreenOrientation::Portrait},
        {ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeLeft},
        {ScreenOrientation::LandscapeRight, ScreenOrientation::LandscapeLeft},
    };
    for (const Row& row : rows) {
        if (!ScreenIs(shown, held, row.screen)) continue;
        detailedOrientation = row.screen;
        return row.coarse;
    }
    // No row matches when auto-rotation is on and the device is in none of the four positions;
    // both values then stay as they were, so no change is signalled.
    return orientation;
}

VEKT_COMPONENT(GameOrientationManager) {
    using G = GameOrientationManager;
    t.Field("operationMode", &G::operationMode).Field("OrientationChanged", &G::OrientationChanged);
}

}  // namespace vekt
