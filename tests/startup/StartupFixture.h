#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "platform/app/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/TempFolder.h"
#include "startup/LocalizationManager.h"

namespace vekt {

/// A headless application with its preference store in a temporary folder, where language files are written.
class StartupFixture : public ::testing::Test {
  protected:
    static ApplicationOptions Options(const TempFolder& folder) {
        ApplicationOptions options;
        options.preferenceFile = folder / "prefs.sqlite3";
        return options;
    }

    /// Writes a file in the temporary folder and answers its absolute path.
    std::string WriteFile(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return (folder / name).string();
    }

    LocalizationManager* MakeManager(const std::string& objectName = "Localization") {
        return GameObject::Create(objectName)->AddComponent<LocalizationManager>();
    }

    /// Steps frames until the manager is ready; web requests finish on their own thread, so frames are
    /// spaced.
    bool StepUntilReady(const LocalizationManager& manager) {
        for (int i = 0; i < 2000 && !manager.GetIsReady(); ++i) {
            app.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return manager.GetIsReady();
    }

    TempFolder folder;
    Application app{Options(folder)};
};

}  // namespace vekt
