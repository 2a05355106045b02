#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/scene/Component.h"

namespace vekt {

/// The texts of the run's language, looked up by key. The first manager survives scene loads; a later one
/// removes its own object. Also keeps the chosen language in the preference store.
class LocalizationManager : public Component {
  public:
    /// The one live manager; absent until the first is created.
    static inline Ref<LocalizationManager> instance;
    /// Preference key of the chosen language index.
    static inline const std::string SCREENLANG = "Screen_Language";

    int languageIndex = 0;  ///< 0 English, 1 Chinese, 2 Japanese.
    /// Key to text; absent until the first load.
    std::optional<std::map<std::string, std::string>> localizedText;
    bool isReady = false;
    std::string dataAsJson;  ///< The whole language file as read.
    bool jsonLoaded = false;
    bool jsonParsed = false;

    /// The live manager, or null.
    static LocalizationManager* Instance() { return instance.Get(); }

    void Awake() override;

    /// Begins loading a language file from the data folder (a file name; a whole URL is used as it stands).
    /// A local file is ready before this returns; one behind a URL a few frames after its request completes.
    /// A file that is missing, unreadable or malformed is named in one line on standard error; then the
    /// fallback file is loaded in its place when one is given, else the table stays empty.
    void LoadLocalizedText(const std::string& fileName, const std::string& fallbackFileName = {});
    bool GetIsReady() const { return isReady; }
    /// The text for key, or key itself when the table lacks it.
    std::string GetLocalizedValue(const std::string& key) const;
    bool ContainLocalizedValue(const std::string& key) const;
    void SetLanuageIndex(int val) { languageIndex = val; }
    int GetLanguageIndex() const { return languageIndex; }

    /// The language chosen for this run, else the stored language index, or -1 when none is stored.
    static void RetrieveLanguagePrefs(int& r_lang);
    /// A language that holds for this run only, whatever the store says; -1 goes back to the stored one.
    static void SetLanguageForThisRun(int index);
    static void SaveLanguagePrefs(int r_lang);
    /// Forgets the choice, so that the next start asks again.
    static void ClearLanguagePrefs();

  private:
    /// Starts reading a file, or the fallback when it is missing; false when there is nothing to read.
    bool BeginLoad(const std::string& fileName);
    /// Writes the line that names the file and its fault; answers the fallback still to try, if any.
    std::string ReportFailure(const std::string& path, const std::string& what);
    Routine LoadJSON(std::string path);
    Routine WaitAndParseJSON();
    Routine WaitParsing();
    /// Sets the ready flag, and the line-breaking rules to the language of the texts now held.
    void BecomeReady();

    std::string fallbackFileName_;  ///< Tried once, when the file asked for fails.
    std::string loadingPath_;
    std::string loadFailure_;
    bool usingFallback_ = false;  ///< Why the file being read could not be read; empty when it was.
};

}  // namespace vekt
