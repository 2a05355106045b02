#include "platform/device/Screen.h"

#include <SDL.h>

#include "platform/app/Application.h"

namespace vekt {

namespace {

int g_sleepTimeout = SleepTimeout::kSystemSetting;

/// The drawable size of the window drawn into, or the application's window size setting with none.
void Size(int& width, int& height) {
    width = height = 0;
    if (SDL_Window* window = SDL_GL_GetCurrentWindow()) {
        SDL_GL_GetDrawableSize(window, &width, &height);
        if (width > 0 && height > 0) return;
    }
    if (Application::HasCurrent()) {
        width = Application::Current().Options().windowWidth;
        height = Application::Current().Options().windowHeight;
    }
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
