#pragma once

#include <string>

#include "platform/app/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/Widgets.h"

namespace vekt {

/// Clicks a button once its menu has had the first frame in which it wires its buttons; false when it is not
/// shown within `frames` frames.
inline bool ClickWhenShown(Application& app, const std::string& path, int frames = 120) {
    bool seen = false;
    for (int frame = 0; frame < frames; ++frame) {
        GameObject* object = app.Scenes().Find(path);
        const bool shown = object && object->activeInHierarchy();
        if (shown && seen) return Widgets::Click(path);
        seen = shown;
        app.Frame();
    }
    return false;
}

}  // namespace vekt
