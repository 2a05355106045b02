#pragma once

#include "platform/device/Device.h"
#include "platform/device/Screen.h"
#include "platform/scene/Component.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/Signal.h"

namespace vekt {

/// Watches the screen and tells portrait from landscape; OrientationChanged is raised at the end of a frame in
/// which that coarse orientation changed. The first manager with a mode other than Off survives scene loads and
/// a later one removes its own object, handing the survivor the listeners its scene bound.
class GameOrientationManager : public Component {
public:
    enum class Mode { Off = 0, Normal = 1, AlwaysPortrait = 2, AlwaysLandscape = 3 };

    /// The manager in use; absent until the first is created.
    static inline Ref<GameOrientationManager> instance;

    Mode operationMode = Mode::Normal;
    Signal<> OrientationChanged;
    /// Coarse: portrait or landscape left (standing for either landscape) after the first check.
    ScreenOrientation orientation = ScreenOrientation::AutoRotation;
    /// Portrait, portrait upside down, landscape left or landscape right.
    ScreenOrientation detailedOrientation = ScreenOrientation::LandscapeLeft;

    static GameOrientationManager* Instance() { return instance.Get(); }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    ScreenOrientation GetOrientation() const { return orientation; }
    ScreenOrientation GetDetailedOrientation() const { return detailedOrientation; }
    bool IsPortrait() const { return orientation == ScreenOrientation::Portrait; }
    /// Works out this frame's orientation: updates detailedOrientation and answers the coarse value.
    ScreenOrientation CheckOrientation();

private:
    ScreenOrientation CheckNormal(ScreenOrientation shown, DeviceOrientation held);
};

VEKT_ENUM_NAMES(GameOrientationManager::Mode, "Off", "Normal", "AlwaysPortrait", "AlwaysLandscape");

}  // namespace vekt
