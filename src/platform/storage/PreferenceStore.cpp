#include "platform/storage/PreferenceStore.h"

#include <charconv>

#include <sqlite3.h>

#include <atomic>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

namespace vekt {

namespace {

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

std::atomic<PreferenceStore*> installed{nullptr};

/// One write or delete of a key.
struct Change {
    enum class Kind { Int, Text, Erase };
    std::string key;
    Kind kind;
    int number;
    std::string text;
};

/// How bringing up the store on a file went.
struct Attempt {
    bool ok = false;
    bool damaged = false;  ///< the file is not a sound database of this store
    std::string reason;
};

// SQLite's reports of a damaged file run over several lines.
std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return text;
}

bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

/// Faults of the disk under the file rather than of the file itself.
bool IsMediumFault(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_FULL || primary == SQLITE_READONLY || primary == SQLITE_IOERR ||
           primary == SQLITE_CANTOPEN;
}

/// The path for a file: URI, with the characters that URIs reserve escaped.
std::string UriPath(const std::string& path) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || std::strchr("/-._~", c)) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
    }
    return out;
}

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

/// Renames the file to a free "<file>.damaged-<UTC time>" and takes its journals along, since a journal left
/// beside a fresh file would be replayed into it.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::error_code& ec) {
    char stamp[32] = "";
    const std::time_t now = std::time(nullptr);
    if (const std::tm* utc = std::gmtime(&now)) std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", utc);
    std::filesystem::path aside;
    std::error_code probe;
    for (int n = 0; n == 0 || std::filesystem::exists(aside, probe); ++n) {
        aside = file;
        aside += ".damaged-";
        aside += stamp;
        if (n > 0) {
            aside += ".";
            aside += std::to_string(n);
        }
    }
    std::filesystem::rename(file, aside, ec);
    if (ec) return aside;
    for (const char* suffix : {"-wal", "-journal"}) {
        std::filesystem::path journal = file;
        journal += suffix;
        std::filesystem::path journalAside = aside;
        journalAside += suffix;
        std::error_code ignored;
        if (!std::filesystem::exists(journal, ignored)) continue;
        std::filesystem::rename(journal, journalAside, ignored);
        if (ignored) std::filesystem::remove(journal, ignored);
    }
    std::filesystem::path shm = file;
    shm += "-shm";
    std::filesystem::remove(shm, probe);
    return aside;
}

}  // namespace

struct PreferenceStore::Impl {
    std::filesystem::path file;
    Database db;
    Statement select;
    Statement write;
    Statement erase;
    std::mutex mutex;

    bool keptInMemory = false;  ///< Changes no longer reach the file.
    int batchDepth = 0;          ///< Batches alive; the outermost holds a transaction open.
    /// The changes of the batch under way, to make again in memory if the disk fails the batch.
    std::vector<Change> batch;
    bool overlaid = false;
    std::string overlayPrefix;
    std::map<std::string, std::string> overlay;

    /// The overlay's entry for key, when an overlay covers it.
    std::map<std::string, std::string>* OverlayFor(const std::string& key) {
        return overlaid && key.starts_with(overlayPrefix) ? &overlay : nullptr;
    }

    Attempt Open(const std::string& name);
    /// Opens the file without writing to it and carries on with a copy of it in memory.
    Attempt OpenCopy(const std::string& name);
    /// Swaps the connection for a copy of its database in memory, which takes the changes from now on.
    Attempt CopyIntoMemory();
    Attempt CheckAndPrepare();
    Statement Prepare(const char* sql, Attempt& attempt);
    bool Exec(const char* sql, Attempt& attempt);
    void Close();
    void Report(const char* action, const std::string& key) const;
    /// Says once that changes stay in memory from now on; false, having said why, when even that fails.
    bool GoOnInMemory(const std::string& reason);
    void BeginBatch();
    void EndBatch();

    /// Looks the key up and hands its row to onRow, if there is one.
    template <class OnRow>
    bool Find(const std::string& key, OnRow&& onRow);
    /// Makes the change, committed at once or at the end of the batch under way.
    void Make(const Change& change);
    /// Runs the change's statement; SQLite's result.
    int Step(const Change& change);
};

Attempt PreferenceStore::Impl::Open(const std::string& name) {
    Attempt attempt;
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db.reset(raw);
    if (rc != SQLITE_OK) {
        attempt.reason = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        return attempt;
    }
    attempt = CheckAndPrepare();
    if (!attempt.ok) return attempt;
    // A WAL commit is one append and one fsync: about four times faster here than a rollback journal, and with
    // synchronous=FULL it survives power loss as well as a killed process.
    attempt.ok = Exec("PRAGMA journal_mode=WAL", attempt) && Exec("PRAGMA synchronous=FULL", attempt);
    return attempt;
}

Attempt PreferenceStore::Impl::OpenCopy(const std::string& name) {
    Attempt attempt;
    // Read-only first, which still sees a journal a killed run left; then as an unchanging file, for a medium
    // where not even a read-only journal index can be made.
    for (const std::string& uri : {"file:" + UriPath(name) + "?mode=ro", "file:" + UriPath(name) + "?immutable=1"}) {
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        db.reset(raw);
        if (rc != SQLITE_OK) {
            attempt.reason = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
            continue;
        }
        attempt = CopyIntoMemory();
        if (attempt.ok) return attempt;
    }
    return attempt;
}

Attempt PreferenceStore::Impl::CopyIntoMemory() {
    Attempt attempt;
    sqlite3* raw = nullptr;
    if (sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        attempt.reason = raw ? sqlite3_errmsg(raw) : "out of memory";
        sqlite3_close(raw);
        return attempt;
    }
    Database memory(raw);
    sqlite3_backup* backup = sqlite3_backup_init(memory.get(), "main", db.get(), "main");
    const int rc = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(memory.get());
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) {
        attempt.damaged = IsDamage(rc);
        attempt.reason = sqlite3_errstr(rc);
        return attempt;
    }
    select.reset();
    write.reset();
    erase.reset();
    db = std::move(memory);
    keptInMemory = true;
    return CheckAndPrepare();
}

Attempt PreferenceStore::Impl::CheckAndPrepare() {
    Attempt attempt;
    sqlite3_busy_timeout(db.get(), 2000);
    // Everything that can find the file unsound runs before anything writes to it, so that a damaged file is
    // moved aside exactly as it was found.
    Statement check = Prepare("PRAGMA quick_check(1)", attempt);
    if (!check) return attempt;
    const int checkRc = sqlite3_step(check.get());
    if (checkRc != SQLITE_ROW) {
        attempt.damaged = IsDamage(checkRc);
        attempt.reason = sqlite3_errmsg(db.get());
        return attempt;
    }
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (!verdict || std::string(verdict) != "ok") {
        attempt.damaged = true;
        attempt.reason = verdict ? verdict : "quick check failed";
        return attempt;
    }
    check.reset();
    if (!Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)", attempt)) return attempt;
    select = Prepare("SELECT value FROM prefs WHERE key = ?1", attempt);
    write = Prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", attempt);
    erase = Prepare("DELETE FROM prefs WHERE key = ?1", attempt);
    attempt.ok = select && write && erase;
    return attempt;
}

Statement PreferenceStore::Impl::Prepare(const char* sql, Attempt& attempt) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db.get(), sql, -1, &raw, nullptr);
    if (rc != SQLITE_OK && attempt.reason.empty()) {
        // A table of another shape under our name fails here with a plain error: not a store of ours.
        attempt.damaged = IsDamage(rc) || rc == SQLITE_ERROR;
        attempt.reason = sqlite3_errmsg(db.get());
    }
    return Statement(raw);
}

bool PreferenceStore::Impl::Exec(const char* sql, Attempt& attempt) {
    const int rc = sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        attempt.damaged = IsDamage(rc);
        attempt.reason = sqlite3_errmsg(db.get());
    }
    return rc == SQLITE_OK;
}

void PreferenceStore::Impl::Close() {
    select.reset();
    write.reset();
    erase.reset();
    db.reset();
}

void PreferenceStore::Impl::Report(const char* action, const std::string& key) const {
    Log::Warn("vekt: preference store %s: cannot %s \"%s\" (%s)\n", PathToUtf8(file).c_str(), action,
                 OneLine(key).c_str(), sqlite3_errmsg(db.get()));
}

template <class OnRow>
bool PreferenceStore::Impl::Find(const std::string& key, OnRow&& onRow) {
    std::lock_guard lock(mutex);
    BindText(select.get(), 1, key);
    const int rc = sqlite3_step(select.get());
    if (rc == SQLITE_ROW) {
        onRow(select.get());
    } else if (rc != SQLITE_DONE) {
        Report("read", key);
    }
    sqlite3_reset(select.get());
    sqlite3_clear_bindings(select.get());
    return rc == SQLITE_ROW;
}

int PreferenceStore::Impl::Step(const Change& change) {
    sqlite3_stmt* statement = change.kind == Change::Kind::Erase ? erase.get() : write.get();
    BindText(statement, 1, change.key);
    if (change.kind == Change::Kind::Int) sqlite3_bind_int(statement, 2, change.number);
    if (change.kind == Change::Kind::Text) BindText(statement, 2, change.text);
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc;
}

void PreferenceStore::Impl::Make(const Change& change) {
    std::lock_guard lock(mutex);
    if (batchDepth > 0) batch.push_back(change);
    const int rc = Step(change);
    if (rc == SQLITE_DONE) return;
    if (keptInMemory || !IsMediumFault(rc)) {
        return Report(change.kind == Change::Kind::Erase ? "delete" : "write", change.key);
    }
    // The disk filled up or turned read-only: play goes on with what the store holds, and this change.
    if (!GoOnInMemory(sqlite3_errmsg(db.get()))) return;
    if (batchDepth == 0 && Step(change) != SQLITE_DONE) Report("write", change.key);
}

bool PreferenceStore::Impl::GoOnInMemory(const std::string& reason) {
    // SQLite may or may not have rolled a failed batch back; the copy starts from what was committed, and the
    // batch is made again on it.
    if (!sqlite3_get_autocommit(db.get())) sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    if (const Attempt copy = CopyIntoMemory(); !copy.ok) {
        Log::Warn("vekt: preference store %s: cannot write (%s) nor go on in memory (%s)\n",
                     PathToUtf8(file).c_str(), OneLine(reason).c_str(), OneLine(copy.reason).c_str());
        return false;
    }
    Log::Warn("vekt: preference store %s cannot be written (%s); changes will not be kept\n",
                 PathToUtf8(file).c_str(), OneLine(reason).c_str());
    if (batchDepth > 0) {
        sqlite3_exec(db.get(), "BEGIN", nullptr, nullptr, nullptr);
        for (const Change& change : batch) {
            if (Step(change) != SQLITE_DONE) Report("write", change.key);
        }
    }
    return true;
}

void PreferenceStore::Impl::BeginBatch() {
    std::lock_guard lock(mutex);
    if (batchDepth++ > 0) return;
    // Immediate, so a second process cannot make the commit fail half-way through the batch.
    if (sqlite3_exec(db.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) Report("begin", "batch");
}

void PreferenceStore::Impl::EndBatch() {
    std::lock_guard lock(mutex);
    if (--batchDepth > 0) return;
    const auto commit = [this] { return sqlite3_exec(db.get(), "COMMIT", nullptr, nullptr, nullptr); };
    int rc = sqlite3_get_autocommit(db.get()) ? SQLITE_OK : commit();
    if (rc != SQLITE_OK && !keptInMemory && IsMediumFault(rc)) {
        ++batchDepth;
        if (GoOnInMemory(sqlite3_errmsg(db.get()))) rc = commit();
        --batchDepth;
    }
    batch.clear();
    if (rc == SQLITE_OK) return;
    Report("commit", "batch");
    sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

PreferenceStore::Batch::Batch(PreferenceStore& store_) : store(store_) { store.impl->BeginBatch(); }

PreferenceStore::Batch::~Batch() { store.impl->EndBatch(); }

PreferenceStore::PreferenceStore(const std::filesystem::path& file) : impl(std::make_unique<Impl>()) {
    impl->file = file;
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    const std::string name = PathToUtf8(file);
    Attempt attempt = impl->Open(name);
    if (attempt.ok) return;
    impl->Close();
    if (attempt.damaged) {
        const std::filesystem::path aside = MoveAside(file, ec);
        if (ec) {
            attempt.reason += "; cannot move it aside: " + ec.message();
        } else {
            const Attempt fresh = impl->Open(name);
            if (fresh.ok) {
                Log::Warn("vekt: preference store %s was damaged (%s); moved it to %s and started afresh\n",
                             name.c_str(), OneLine(attempt.reason).c_str(), PathToUtf8(aside).c_str());
                return;
            }
            impl->Close();
            attempt.reason += "; moved it to " + PathToUtf8(aside) + " but a fresh store failed: " + fresh.reason;
        }
    }
    std::error_code missing;
    if (!attempt.damaged && std::filesystem::exists(file, missing)) {
        const Attempt copy = impl->OpenCopy(name);
        if (copy.ok) {
            Log::Warn(
                         "vekt: preference store %s cannot be written (%s); playing with what it holds, changes "
                         "will not be kept\n",
                         name.c_str(), OneLine(attempt.reason).c_str());
            return;
        }
        impl->Close();
        attempt.reason += "; nor read: " + copy.reason;
    }
    impl->Open(":memory:");
    Log::Warn("vekt: cannot use preference store %s (%s); preferences last until the program ends\n",
                 name.c_str(), OneLine(attempt.reason).c_str());
}

PreferenceStore::~PreferenceStore() = default;

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    if (auto* overlay = impl->OverlayFor(key)) {
        const auto it = overlay->find(key);
        int value = 0;
        if (it == overlay->end()) return defaultValue;
        const auto [end, ec] = std::from_chars(it->second.data(), it->second.data() + it->second.size(), value);
        return ec == std::errc() && end == it->second.data() + it->second.size() ? value : defaultValue;
    }
    int result = defaultValue;
    impl->Find(key, [&](sqlite3_stmt* row) {
        if (sqlite3_column_type(row, 0) != SQLITE_INTEGER) return;
        const sqlite3_int64 value = sqlite3_column_int64(row, 0);
        if (value >= INT_MIN && value <= INT_MAX) result = static_cast<int>(value);
    });
    return result;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    if (auto* overlay = impl->OverlayFor(key)) {
        const auto it = overlay->find(key);
        return it == overlay->end() ? defaultValue : it->second;
    }
    std::string result = defaultValue;
    impl->Find(key, [&](sqlite3_stmt* row) {
        if (sqlite3_column_type(row, 0) != SQLITE_TEXT) return;
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        result.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
    });
    return result;
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    if (auto* overlay = impl->OverlayFor(key)) {
        (*overlay)[key] = std::to_string(value);
        return;
    }
    impl->Make({key, Change::Kind::Int, value, {}});
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    if (auto* overlay = impl->OverlayFor(key)) {
        (*overlay)[key] = value;
        return;
    }
    impl->Make({key, Change::Kind::Text, 0, value});
}

void PreferenceStore::DeleteKey(const std::string& key) {
    if (auto* overlay = impl->OverlayFor(key)) {
        overlay->erase(key);
        return;
    }
    impl->Make({key, Change::Kind::Erase, 0, {}});
}

bool PreferenceStore::HasKey(const std::string& key) const {
    if (auto* overlay = impl->OverlayFor(key)) return overlay->contains(key);
    return impl->Find(key, [](sqlite3_stmt*) {});
}

const std::filesystem::path& PreferenceStore::File() const { return impl->file; }

std::map<std::string, std::string> PreferenceStore::ValuesWithPrefix(const std::string& prefix) const {
    std::map<std::string, std::string> values;
    std::lock_guard lock(impl->mutex);
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(impl->db.get(), "SELECT key, value FROM prefs WHERE substr(key, 1, length(?1)) = ?1", -1,
                           &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        return values;
    }
    BindText(raw, 1, prefix);
    while (sqlite3_step(raw) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(raw, 1));
        if (key) values[key] = value ? std::string(value, static_cast<std::size_t>(sqlite3_column_bytes(raw, 1))) : "";
    }
    sqlite3_finalize(raw);
    return values;
}

void PreferenceStore::SetOverlay(const std::string& prefix, std::map<std::string, std::string> values) {
    impl->overlaid = true;
    impl->overlayPrefix = prefix;
    impl->overlay = std::move(values);
}

void PreferenceStore::ClearOverlay() {
    impl->overlaid = false;
    impl->overlay.clear();
}

PreferenceStore& PreferenceStore::Current() {
    if (PreferenceStore* store = installed.load()) return *store;
    // Without any folder, SQLite's own nameless file keeps the values for the run.
    static PreferenceStore own([] {
        const std::filesystem::path folder = UserDataFolder();
        return folder.empty() ? folder : folder / "prefs.sqlite3";
    }());
    return own;
}

void PreferenceStore::SetCurrent(PreferenceStore* store) { installed.store(store); }

}  // namespace vekt
