#include "startup/LocalizationManager.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/WebRequest.h"
#include "startup/LocalizationData.h"

namespace vekt {

namespace {
bool IsUrl(const std::string& path) { return path.find("://") != std::string::npos; }
}  // namespace

void LocalizationManager::Awake() {
    if (!instance) {
        instance = this;
        DontDestroyOnLoad(&gameObject());
    } else if (instance.Get() != this) {
        Destroy(&gameObject());
    }
}

void LocalizationManager::LoadLocalizedText(const std::string& fileName) {
    // A load still under way would otherwise fill the new table with the old file.
    StopAllRoutines();
    jsonLoaded = false;
    jsonParsed = false;
    isReady = false;
    localizedText.emplace();
    const std::string path =
        IsUrl(fileName) ? fileName : PathToUtf8(PathCombine(DataFolder(), PathFromUtf8(fileName)));
    if (!IsUrl(path) && !FileExists(PathFromUtf8(path))) {
        isReady = true;
        return;
    }
    StartRoutine(LoadJSON(path));
    StartRoutine(WaitAndParseJSON());
    StartRoutine(WaitParsing());
}

Routine LocalizationManager::LoadJSON(std::string path) {
    if (IsUrl(path)) {
        const auto request = WebRequest::Get(path);
        while (!request->IsDone()) co_await NextFrame{};
        // A failed request reads as a missing file: an empty table.
        dataAsJson = request->Succeeded() ? request->Text() : std::string();
    } else {
        dataAsJson = ReadTextFile(PathFromUtf8(path)).value_or(std::string());
    }
    jsonLoaded = true;
}

Routine LocalizationManager::WaitAndParseJSON() {
    while (!jsonLoaded) co_await NextFrame{};
    LocalizationData data;
    LocalizationData::Parse(dataAsJson, data);
    for (LocalizationItem& item : data.items)
        localizedText->emplace(std::move(item.key), std::move(item.value));
    jsonParsed = true;
}

Routine LocalizationManager::WaitParsing() {
    while (!jsonParsed) co_await NextFrame{};
    isReady = true;
}

std::string LocalizationManager::GetLocalizedValue(const std::string& key) const {
    if (localizedText) {
        if (const auto it = localizedText->find(key); it != localizedText->end()) return it->second;
    }
    return key;
}

bool LocalizationManager::ContainLocalizedValue(const std::string& key) const {
    return localizedText && localizedText->contains(key);
}

void LocalizationManager::RetrieveLanguagePrefs(int& r_lang) {
    r_lang = PreferenceStore::Current().GetInt(SCREENLANG, -1);
}

void LocalizationManager::SaveLanguagePrefs(int r_lang) {
    PreferenceStore::Current().SetInt(SCREENLANG, r_lang);
}

void LocalizationManager::ClearLanguagePrefs() { PreferenceStore::Current().DeleteKey(SCREENLANG); }

VEKT_COMPONENT(LocalizationManager) {}

}  // namespace vekt
