#include "platform/device/Screen.h"

#include <SDL.h>

#include "platform/app/Application.h"
#include "platform/device/Device.h"
#include "platform/render/RenderSystem.h"

namespace vekt {

namespace {

int g_sleepTimeout = SleepTimeout::kSystemSetting;
bool g_focused = true;

/// The drawable size of the application's window, or its window size setting when it has none.
void Size(int& width, int& height) {
    width = height = 0;
    if (!Application::HasCurrent()) return;
    Application& app = Application::Current();
    if (const RenderSystem* renderer = app.Renderer(); renderer && renderer->HasWindow()) {
        width = renderer->DrawableWidth();
        height = renderer->DrawableHeight();
        return;
    }
    width = app.Options().windowWidth;
    height = app.Options().windowHeight;
}

}  // namespace

int Screen::Width() {
    int w = 0, h = 0;
    Size(w, h);
    return w;
}

int Screen::Height() {
    int w = 0, h = 0;
    Size(w, h);
    return h;
}

ScreenOrientation Screen::CurrentOrientation() {
    if (orientation != ScreenOrientation::AutoRotation || Device::Platform() == RuntimePlatform::Android) {
        return orientation;
    }
    int w = 0, h = 0;
    Size(w, h);
    if (w <= 0 || h <= 0) return ScreenOrientation::AutoRotation;
    return h > w ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

bool Screen::HasFocus() { return g_focused; }

void Screen::SetFocus(bool focused) { g_focused = focused; }

int Screen::GetSleepTimeout() { return g_sleepTimeout; }

void Screen::SetSleepTimeout(int seconds) {
    g_sleepTimeout = seconds;
    // SDL only tells "never dim" from the system's own setting; a count of seconds leaves it to the system.
    if (seconds == SleepTimeout::kNeverSleep) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace vekt
