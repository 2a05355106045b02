#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <string>

namespace vekt {

/// A direct SQLite connection to a store's file, for looking under the store.
class RawDatabase {
public:
    explicit RawDatabase(const std::filesystem::path& file) {
        sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    }
    ~RawDatabase() { sqlite3_close(db); }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    bool Exec(const std::string& sql) { return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }

    /// The first column of the first row, with ?1 bound to the argument; nothing on no row or an error.
    std::optional<std::string> QueryText(const std::string& sql, const std::string& argument = "") {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) return std::nullopt;
        sqlite3_bind_text(statement, 1, argument.data(), static_cast<int>(argument.size()), SQLITE_TRANSIENT);
        std::optional<std::string> result;
        if (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            result = text ? text : "";
        }
        sqlite3_finalize(statement);
        return result;
    }

    std::optional<std::string> StorageType(const std::string& key) {
        return QueryText("SELECT typeof(value) FROM prefs WHERE key = ?1", key);
    }

    std::string IntegrityCheck() { return QueryText("PRAGMA integrity_check").value_or("no answer"); }

private:
    sqlite3* db = nullptr;
};

}  // namespace vekt
