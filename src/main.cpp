#include <cstdio>

#include "platform/app/Application.h"
#include "platform/scene/SceneManager.h"

int main() {
    vekt::ApplicationOptions options;
    options.headless = true;
    options.firstScene = "StartUp";
    vekt::Application app(options);
    const auto errors = app.LoadFirstScene();
    if (!errors.empty()) {
        for (const auto& e : errors) std::fprintf(stderr, "vekt: %s\n", e.ToString().c_str());
        return 1;
    }
    return app.Run();
}
