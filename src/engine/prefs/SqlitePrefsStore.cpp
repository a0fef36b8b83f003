#include "engine/prefs/SqlitePrefsStore.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <limits>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::string stamp() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}
} // namespace

SqlitePrefsStore::SqlitePrefsStore(std::string path) : path_(std::move(path)) {
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(path_).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (open() && loadAll()) return;
    close();
    moveAside("it could not be read as a preferences database");
    cache_ = MemoryPrefsStore{};
    if (!open()) {
        close();
        Log::error(Log::cat("Preferences file ", path_,
                            " cannot be created; progress is kept in memory only for this run"));
    }
}

SqlitePrefsStore::~SqlitePrefsStore() {
    close();
}

bool SqlitePrefsStore::open() {
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK)
        return false;
    sqlite3_busy_timeout(db_, 2000);
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);";
    if (sqlite3_exec(db_, setup, nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    const char* sql = "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                      "ON CONFLICT(key) DO UPDATE SET value = excluded.value";
    return sqlite3_prepare_v2(db_, sql, -1, &upsert_, nullptr) == SQLITE_OK;
}

void SqlitePrefsStore::close() {
    if (upsert_) sqlite3_finalize(upsert_);
    upsert_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

bool SqlitePrefsStore::loadAll() {
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) return false;
    bool ok = sqlite3_step(check) == SQLITE_ROW &&
              std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (!ok) return false;

    sqlite3_stmt* all = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &all, nullptr) != SQLITE_OK) return false;
    int rc;
    while ((rc = sqlite3_step(all)) == SQLITE_ROW) {
        const unsigned char* k = sqlite3_column_text(all, 0);
        if (!k) continue;
        std::string key(reinterpret_cast<const char*>(k), static_cast<size_t>(sqlite3_column_bytes(all, 0)));
        if (sqlite3_column_type(all, 1) != SQLITE_INTEGER) {
            Log::warning(
                Log::cat("Preferences file ", path_, ": key \"", key, "\" holds no integer; it reads as 0"));
            continue;
        }
        sqlite3_int64 v = sqlite3_column_int64(all, 1);
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
            Log::warning(Log::cat("Preferences file ", path_, ": key \"", key, "\" holds ", v,
                                  ", outside 32 bits; it reads as 0"));
            continue;
        }
        cache_.setInt(key, static_cast<int32_t>(v));
    }
    sqlite3_finalize(all);
    return rc == SQLITE_DONE;
}

void SqlitePrefsStore::moveAside(const std::string& reason) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::exists(path_, ec)) return;
    movedAside_ = path_ + ".damaged-" + stamp();
    fs::rename(path_, movedAside_, ec);
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignored;
        if (fs::exists(path_ + suffix, ignored)) fs::rename(path_ + suffix, movedAside_ + suffix, ignored);
    }
    if (ec) {
        Log::error(Log::cat("Preferences file ", path_, " is damaged (", reason,
                            ") and could not be moved to ", movedAside_, ": ", ec.message(),
                            "; starting fresh"));
        fs::remove(path_, ec);
        return;
    }
    Log::error(Log::cat("Preferences file ", path_, " is damaged (", reason, "); moved it to ", movedAside_,
                        " and starting fresh"));
}

void SqlitePrefsStore::setInt(std::string_view key, int32_t value) {
    if (cache_.hasKey(key) && cache_.getInt(key) == value) return; // already on disk
    cache_.setInt(key, value);
    if (!upsert_) return;
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(upsert_, 2, value);
    int rc = sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    if (rc != SQLITE_DONE)
        Log::error(
            Log::cat("Preferences file ", path_, ": writing \"", key, "\" failed: ", sqlite3_errmsg(db_)));
}

} // namespace engine
