#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace vekt {

/// Integers and texts under text keys, kept in one SQLite file. Each write is synced to the disk before it
/// returns, so neither a killed process nor a power cut loses or corrupts what was stored before it. A value of the
/// other kind reads as the default.
class PreferenceStore {
public:
    /// Opens or creates the file. A damaged file is moved aside and a fresh store started. A file that can be read
    /// but not written (a read-only or full disk) is played with as it stands, with the changes kept in memory
    /// until the program ends, said once; so is a file that stops taking writes later. A file that cannot be used
    /// at all leaves an empty store that lasts until the program ends. Never throws.
    explicit PreferenceStore(const std::filesystem::path& file);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    int GetInt(const std::string& key, int defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    /// True when the key holds a value of either kind.
    bool HasKey(const std::string& key) const;
    const std::filesystem::path& File() const;

    /// Every stored value whose key starts with prefix, integers as decimal text.
    std::map<std::string, std::string> ValuesWithPrefix(const std::string& prefix) const;
    /// Until ClearOverlay, keys starting with prefix read from values alone (absent ones read as the default), and
    /// writes to them change values only: nothing of them reaches the file.
    void SetOverlay(const std::string& prefix, std::map<std::string, std::string> values);
    void ClearOverlay();

    /// While one lives, the store's changes are held back and reach the disk together, in one commit, as the
    /// outermost one ends: after a crash all of them are there or none. For changes made on one thread.
    class Batch {
    public:
        explicit Batch(PreferenceStore& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        PreferenceStore& store;
    };

    /// The installed store, or else the process's own, opened at first use as UserDataFolder()/"prefs.sqlite3".
    static PreferenceStore& Current();
    /// Installs the store that Current() answers; nullptr goes back to the process's own. Not owned.
    static void SetCurrent(PreferenceStore* store);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace vekt
