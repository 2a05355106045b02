/*
 * Runs the start-up as a small state machine, one step per Update. A stored language index that
 * fits langJSONFiles leads straight to loading; otherwise the menu is shown and the machine waits
 * until LanguageSelected calls OnLanguageSelected. Loading asks LocalizationManager for the file
 * once, then polls its ready flag on later frames and opens the scene. retrievedScreenLang carries
 * the index between the steps.
 */
#include "startup/StartUpManager.h"

#include "platform/device/Device.h"
#include "platform/device/Screen.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "startup/LocalizationManager.h"
#include "startup/MenuSelectLanguage.h"

namespace vekt {

void StartUpManager::Start() {
    // The menu starts hidden and comes up only when no usable choice is stored.
    if (MenuSelectLanguage* menu = menuSelectLanguage.Get()) menu->ShowMenu(false);
    DisableScreenDimming();
    startupManagerStatus = Status::RetrieveLanguage;
}

void StartUpManager::DisableScreenDimming() {
    if (Device::Platform() == RuntimePlatform::Android) Screen::SetSleepTimeout(SleepTimeout::kNeverSleep);
}

void StartUpManager::Update() {
    switch (startupManagerStatus) {
        case Status::RetrieveLanguage: RetrieveLanguage(); break;
        case Status::LoadLanguageData: LoadLanguageData(); break;
        case Status::PendingLanguageSelection:
        case Status::StartUpCompleted: break;
    }
}

void StartUpManager::RetrieveLanguage() {
    // Cleared first, so that -1 stands for no choice.
    retrievedScreenLang = -1;
    LocalizationManager::RetrieveLanguagePrefs(retrievedScreenLang);
    // Only an altered store holds another index; it counts as no choice made, so the player is asked.
    const bool known = retrievedScreenLang >= 0 && retrievedScreenLang < static_cast<int>(langJSONFiles.size());
    if (known) {
        startupManagerStatus = Status::LoadLanguageData;
        loadingLocalizedLang = false;
        return;
    }
    MenuSelectLanguage* menu = menuSelectLanguage.Get();
    // Without a menu there is no way to ask, so the game quits; the status moves on so that the
    // next Update does not come here again.
    if (!menu) {
        Device::Quit();
        startupManagerStatus = Status::PendingLanguageSelection;
        return;
    }
    // The listener is in place before the menu can be used.
    menu->LanguageSelected.AddListener(*this, [this] { OnLanguageSelected(); });
    menu->ShowMenu(true);
    startupManagerStatus = Status::PendingLanguageSelection;
}

void StartUpManager::OnLanguageSelected() {
    if (MenuSelectLanguage* menu = menuSelectLanguage.Get()) retrievedScreenLang = menu->languageSelected;
    LocalizationManager::SaveLanguagePrefs(retrievedScreenLang);
    startupManagerStatus = Status::LoadLanguageData;
    // False means the file has not been asked for yet.
    loadingLocalizedLang = false;
}

void StartUpManager::LoadLanguageData() {
    LocalizationManager* table = LocalizationManager::instance.Get();
    // The manager may not exist yet; the status is unchanged, so the next Update tries again.
    if (!table) return;
    if (!loadingLocalizedLang) {
        table->SetLanuageIndex(retrievedScreenLang);
        // The first file is English, shown when the chosen language's file fails.
        table->LoadLocalizedText(langJSONFiles[static_cast<std::size_t>(retrievedScreenLang)],
                                 langJSONFiles[0]);
        // Readiness is first looked at on the next Update, even when the file was read at once.
        loadingLocalizedLang = true;
    } else if (table->GetIsReady()) {
        SceneManager::LoadScene(sceneToLoad);
    }
}

VEKT_COMPONENT(StartUpManager) {
    t.Field("sceneToLoad", &StartUpManager::sceneToLoad)
        .Field("menuSelectLanguage", &StartUpManager::menuSelectLanguage)
        .Field("langJSONFiles", &StartUpManager::langJSONFiles);
}

}  // namespace vekt
