// The preference store opening a damaged file: the input is the database file and its write-ahead log.
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "FuzzInput.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/TempFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const vekt::TempFolder folder;
    const std::filesystem::path file = folder / "prefs.sqlite3";
    const auto parts = vekt::SplitFuzzInput(data, size, 2);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << parts[0];
    if (parts.size() > 1) {
        std::filesystem::path wal = file;
        wal += "-wal";
        std::ofstream(wal, std::ios::binary | std::ios::trunc) << parts[1];
    }
    {
        vekt::PreferenceStore store(file);
        store.GetInt("level", 0);
        store.GetString("language", "en");
        store.HasKey("records");
        store.SetInt("level", 3);
        store.SetString("language", "jp");
        store.DeleteKey("records");
        store.GetInt("level", 0);
    }
    // The store may have moved the file aside and left journals: start the next input from an empty folder.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path(), ec)) {
        std::filesystem::remove_all(entry.path(), ec);
    }
    return 0;
}
