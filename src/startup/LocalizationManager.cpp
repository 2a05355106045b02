/*
 * Loads a language file into a key-to-text table over several frames, with one fallback file to
 * turn to, and keeps the choice of language. LoadLocalizedText resets the state and BeginLoad
 * starts two routines: LoadJSON fetches the text, and WaitAndParseJSON fills the table or switches
 * to the fallback. They hand over through jsonLoaded and jsonParsed, and WaitParsing ends the load
 * by calling BecomeReady. A load ends ready even when both files fail, with an empty table.
 */
#include "startup/LocalizationManager.h"

#include <cstdio>
#include <iterator>
#include <utility>

#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/WebRequest.h"
#include "platform/widgets/LineBreaks.h"
#include "startup/LocalizationData.h"

namespace vekt {

namespace {
bool IsUrl(const std::string& path) { return path.find("://") != std::string::npos; }
// Negative means no override. It is held in memory only, so it ends with the process.
int languageForThisRun = -1;
}  // namespace

void LocalizationManager::Awake() {
    if (!instance) {
        instance = this;
        DontDestroyOnLoad(&gameObject());
    } else if (instance.Get() != this) {
        Destroy(&gameObject());
    }
}

void LocalizationManager::LoadLocalizedText(const std::string& fileName,
                                            const std::string& fallbackFileName) {
    // A load still under way would otherwise fill the new table with the old file.
    StopAllRoutines();
    jsonLoaded = false;
    jsonParsed = false;
    isReady = false;
    localizedText.emplace();
    // A fallback equal to the first file is dropped, since trying the same file again would only
    // fail twice.
    fallbackFileName_ = fallbackFileName == fileName ? std::string() : fallbackFileName;
    usingFallback_ = false;
    // False means that neither the file nor a fallback exists, so no routine would ever set
    // jsonParsed and the load has to be finished here.
    if (!BeginLoad(fileName)) {
        BecomeReady();
        return;
    }
    StartRoutine(WaitParsing());
}

bool LocalizationManager::BeginLoad(const std::string& fileName) {
    const std::string path =
        IsUrl(fileName) ? fileName : PathToUtf8(PathCombine(DataFolder(), PathFromUtf8(fileName)));
    if (!IsUrl(path) && !FileExists(PathFromUtf8(path))) {
        // The recursion ends because ReportFailure hands out the fallback once; the second call
        // returns an empty name.
        const std::string next = ReportFailure(path, "is missing");
        return !next.empty() && BeginLoad(next);
    }
    loadingPath_ = path;
    loadFailure_.clear();
    // Both resets must come before the routines start: on a fallback load, the old flag would let
    // the parser take the first file's text, and the old failure would condemn the new file.
    jsonLoaded = false;
    StartRoutine(LoadJSON(path));
    StartRoutine(WaitAndParseJSON());
    return true;
}

std::string LocalizationManager::ReportFailure(const std::string& path, const std::string& what) {
    std::string next = std::exchange(fallbackFileName_, std::string());
    usingFallback_ = usingFallback_ || !next.empty();
    const std::string instead = next.empty() ? std::string() : "; using " + next + " instead";
    Log::Warn("vekt: language file %s %s%s\n", path.c_str(), what.c_str(), instead.c_str());
    return next;
}

// The path is taken by value because the routine outlives the caller's string; a reference would
// dangle after the first wait.
Routine LocalizationManager::LoadJSON(std::string path) {
    if (IsUrl(path)) {
        const auto request = WebRequest::Get(path);
        // Polled between frames only, so a request that finishes at once still completes on a later frame.
        do {
            co_await NextFrame{};
        } while (!request->IsDone());
        dataAsJson = request->Succeeded() ? request->Text() : std::string();
        if (!request->Succeeded()) loadFailure_ = "could not be fetched (" + request->Error() + ")";
    } else if (std::optional<std::string> text = ReadTextFile(PathFromUtf8(path))) {
        dataAsJson = std::move(*text);
    } else {
        dataAsJson.clear();
        loadFailure_ = "cannot be read";
    }
    // Set after a failure too, or WaitAndParseJSON would wait forever; the reason has to be in
    // loadFailure_ by then.
    jsonLoaded = true;
}

Routine LocalizationManager::WaitAndParseJSON() {
    while (!jsonLoaded) co_await NextFrame{};
    std::string failure = loadFailure_;
    LocalizationData data;
    if (failure.empty() && !LocalizationData::Parse(dataAsJson, data, &failure))
        failure = "is damaged: " + failure;
    if (!failure.empty()) {
        // The fallback's own routines take over; the waiting WaitParsing sees them finish.
        if (const std::string next = ReportFailure(loadingPath_, failure); !next.empty() && BeginLoad(next))
            co_return;
    }
    // Reached without a fallback to load as well, when data is empty. emplace keeps the first text
    // of a repeated key.
    for (LocalizationItem& item : data.items)
        localizedText->emplace(std::move(item.key), std::move(item.value));
    jsonParsed = true;
}

Routine LocalizationManager::WaitParsing() {
    while (!jsonParsed) co_await NextFrame{};
    BecomeReady();
}

void LocalizationManager::BecomeReady() {
    // Lines break by the rules of the language shown; the fallback is English.
    static const char* const kLanguageTags[] = {"en", "zh", "ja"};
    // An index outside 0 to 2, such as -1 for no stored choice, falls back to English rules.
    const bool known = languageIndex >= 0 && languageIndex < static_cast<int>(std::size(kLanguageTags));
    LineBreaks::SetLanguage(usingFallback_ || !known ? "en" : kLanguageTags[languageIndex]);
    // Raised last, so whoever waits for it finds the line-break rules already set.
    isReady = true;
}

std::string LocalizationManager::GetLocalizedValue(const std::string& key) const {
    if (localizedText) {
        if (const auto it = localizedText->find(key); it != localizedText->end()) return it->second;
    }
    // An unknown key comes back as its own text, also while a load is under way;
    // ContainLocalizedValue tells the two cases apart.
    return key;
}

bool LocalizationManager::ContainLocalizedValue(const std::string& key) const {
    return localizedText && localizedText->contains(key);
}

// The override for this run wins over the store, even after SaveLanguagePrefs; -1 means that
// neither holds a choice.
void LocalizationManager::RetrieveLanguagePrefs(int& r_lang) {
    r_lang = languageForThisRun >= 0 ? languageForThisRun : PreferenceStore::Current().GetInt(SCREENLANG, -1);
}

void LocalizationManager::SetLanguageForThisRun(int index) { languageForThisRun = index; }

void LocalizationManager::SaveLanguagePrefs(int r_lang) {
    PreferenceStore::Current().SetInt(SCREENLANG, r_lang);
}

void LocalizationManager::ClearLanguagePrefs() { PreferenceStore::Current().DeleteKey(SCREENLANG); }

VEKT_COMPONENT(LocalizationManager) {}

}  // namespace vekt
