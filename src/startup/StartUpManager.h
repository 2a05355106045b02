#pragma once

#include <vector>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/EnumNames.h"

namespace vekt {

class MenuSelectLanguage;

/// Finds the player's language (asking on the first run), loads its texts, then opens the game scene.
class StartUpManager : public Component {
public:
    enum class Status { RetrieveLanguage = 0, PendingLanguageSelection = 1, LoadLanguageData = 2, StartUpCompleted = 3 };

    static constexpr const char* SCREENLANG = "Screen_Language";

    void Start() override;
    void Update() override;
    /// Keeps the display awake; only Android lets a game do that.
    void DisableScreenDimming();

    std::string sceneToLoad = "Brannock";
    Ref<MenuSelectLanguage> menuSelectLanguage;
    std::vector<std::string> langJSONFiles{"Velmora_en.json", "Velmora_zh.json", "Velmora_jp.json"};
    int retrievedScreenLang = -1;
    Status startupManagerStatus = Status::RetrieveLanguage;
    bool loadingLocalizedLang = false;

private:
    void RetrieveLanguage();
    void LoadLanguageData();
    void OnLanguageSelected();
};

VEKT_ENUM_NAMES(StartUpManager::Status, "RetrieveLanguage", "PendingLanguageSelection", "LoadLanguageData",
                "StartUpCompleted");

}  // namespace vekt
