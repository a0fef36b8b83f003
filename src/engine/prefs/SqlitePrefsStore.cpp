#include "engine/prefs/SqlitePrefsStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string stamp() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// Only these say something about the file itself; every other failure (no space, no
// permission, a lock, an I/O error) says something about where it lives.
bool isDamage(int rc) {
    rc &= 0xff;
    return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB;
}

// Renames without ever replacing a file that is there already.
bool renameNoReplace(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
#endif
    // A file system without that flag: a new hard link never replaces either.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str()); // the content lives on under `to`
    return true;
}

bool existsNow(const std::string& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

std::uintmax_t sizeOf(const std::string& p) {
    std::error_code ec;
    std::uintmax_t n = fs::file_size(p, ec);
    return ec ? 0 : n;
}

} // namespace

SqlitePrefsStore::SqlitePrefsStore(std::string path) : path_(std::move(path)) {
    std::error_code ec;
    fs::path parent = fs::path(path_).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);

    // SQLite takes an empty file for a new database; for a player it is a save that lost
    // everything, so it is reported and kept like any other damaged one.
    if (existsNow(path_) && fs::is_regular_file(path_, ec) && sizeOf(path_) == 0 &&
        sizeOf(path_ + "-wal") == 0)
        if (!moveAside("it is empty")) {
            mayWrite_ = false;
            return;
        }

    Attempt a = openWritable(&cache_);
    if (a.outcome == Outcome::Ok) {
        writable_ = true;
        return;
    }
    close();
    cache_ = MemoryPrefsStore{};
    if (a.outcome == Outcome::Unwritable) {
        // Read what is there so nothing the player has is lost, and keep trying to write.
        Attempt r = readOnly(cache_);
        if (r.outcome == Outcome::Ok) {
            lostWriting(a.reason);
            return;
        }
        cache_ = MemoryPrefsStore{};
        if (r.outcome == Outcome::Unwritable) {
            if (existsNow(path_)) {
                mayWrite_ = false;
                Log::error(Log::cat("Preferences file ", path_, " cannot be read (", r.reason,
                                    "); it is left as it is and this run's progress is kept in memory only"));
            } else {
                lostWriting(a.reason);
            }
            return;
        }
        a = r; // readable enough to see it is damaged
    }
    if (!moveAside(a.reason)) {
        mayWrite_ = false;
        return;
    }
    Attempt fresh = openWritable(&cache_);
    if (fresh.outcome == Outcome::Ok) {
        writable_ = true;
        return;
    }
    close();
    cache_ = MemoryPrefsStore{};
    lostWriting(fresh.reason);
}

SqlitePrefsStore::~SqlitePrefsStore() {
    if (!dirty_.empty() && mayWrite_) {
        nextRetry_ = {};
        commit();
    }
    if (!dirty_.empty())
        Log::error(Log::cat("Preferences file ", path_, ": ", dirty_.size(),
                            " changed values could not be saved before the program ended"));
    close();
}

SqlitePrefsStore::Attempt SqlitePrefsStore::failure(::sqlite3* db, int rc, const char* doing) const {
    Attempt a;
    a.outcome = isDamage(rc) ? Outcome::Damaged : Outcome::Unwritable;
    a.reason = Log::cat(doing, ": ", db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    return a;
}

SqlitePrefsStore::Attempt SqlitePrefsStore::openWritable(MemoryPrefsStore* into) {
    // A file made now holds nothing yet: setting it up (its header, its journal, its table) need
    // not wait for the disk, as a cut there loses nothing (a torn new file is moved aside as
    // damaged at the next start). What the player earns afterwards is written as always: the
    // journal reaches the disk before every checkpoint, the file after it, and the last one at
    // the close.
    const bool fresh = !existsNow(path_) && !existsNow(path_ + "-wal");
    int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return failure(db_, rc, "opening it");
    // SQLite quietly opens a file it may not write read-only.
    if (sqlite3_db_readonly(db_, "main") == 1) return {Outcome::Unwritable, "the file may not be written"};
    sqlite3_busy_timeout(db_, 2000);
    rc = sqlite3_exec(db_, fresh ? "PRAGMA synchronous=OFF" : "PRAGMA synchronous=NORMAL", nullptr, nullptr,
                      nullptr);
    if (rc != SQLITE_OK) return failure(db_, rc, "setting up its journal");
    rc = sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failure(db_, rc, "setting up its journal");
    if (into) {
        Attempt a = loadAll(db_, *into);
        if (a.outcome != Outcome::Ok) return a;
    }
    rc = sqlite3_exec(
        db_, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)",
        nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failure(db_, rc, "creating its table");
    if (fresh) {
        rc = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return failure(db_, rc, "setting up its journal");
    }
    const char* sql = "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                      "ON CONFLICT(key) DO UPDATE SET value = excluded.value";
    rc = sqlite3_prepare_v2(db_, sql, -1, &upsert_, nullptr);
    if (rc != SQLITE_OK) return failure(db_, rc, "preparing its writes");
    return {};
}

SqlitePrefsStore::Attempt SqlitePrefsStore::readOnly(MemoryPrefsStore& into) {
    ::sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    Attempt a = rc == SQLITE_OK ? loadAll(db, into) : failure(db, rc, "opening it to read");
    sqlite3_close(db);
    if (a.outcome != Outcome::Unwritable || sizeOf(path_ + "-wal") > 0) return a;
    // A read-only folder cannot hold the index file a WAL database is normally read with.
    // With no journal beside it the file alone is the whole database: read it as it stands.
    db = nullptr;
    into = MemoryPrefsStore{};
    std::string uri = "file:" + path_ + "?immutable=1";
    char* escaped = sqlite3_mprintf("%s", uri.c_str());
    rc = sqlite3_open_v2(escaped, &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    sqlite3_free(escaped);
    Attempt b = rc == SQLITE_OK ? loadAll(db, into) : failure(db, rc, "opening it to read");
    sqlite3_close(db);
    return b;
}

SqlitePrefsStore::Attempt SqlitePrefsStore::loadAll(::sqlite3* db, MemoryPrefsStore& into) {
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc != SQLITE_OK) return failure(db, rc, "checking it");
    rc = sqlite3_step(check);
    std::string verdict;
    if (rc == SQLITE_ROW)
        if (const unsigned char* t = sqlite3_column_text(check, 0))
            verdict = reinterpret_cast<const char*>(t);
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW) return failure(db, rc, "checking it");
    if (verdict != "ok") return {Outcome::Damaged, "its check says: " + verdict};

    sqlite3_stmt* table = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_schema WHERE name = 'prefs'", -1, &table,
                            nullptr);
    if (rc != SQLITE_OK) return failure(db, rc, "reading it");
    rc = sqlite3_step(table);
    const bool hasTable = rc == SQLITE_ROW && sqlite3_column_int(table, 0) > 0;
    sqlite3_finalize(table);
    if (rc != SQLITE_ROW) return failure(db, rc, "reading it");
    if (!hasTable) return {}; // a new file: nothing stored yet

    sqlite3_stmt* all = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &all, nullptr);
    // A database whose table has other columns is not one of ours.
    if (rc != SQLITE_OK)
        return (rc & 0xff) == SQLITE_ERROR
                   ? Attempt{Outcome::Damaged, Log::cat("its table is not ours: ", sqlite3_errmsg(db))}
                   : failure(db, rc, "reading it");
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
        into.setInt(key, static_cast<int32_t>(v));
    }
    sqlite3_finalize(all);
    if (rc != SQLITE_DONE) return failure(db, rc, "reading it");
    return {};
}

void SqlitePrefsStore::close() {
    if (upsert_) sqlite3_finalize(upsert_);
    upsert_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

bool SqlitePrefsStore::moveAside(const std::string& reason) {
    if (!existsNow(path_)) return true;
    // A name never used before: a second damaged file in the same second gets the next number.
    const std::string base = path_ + ".damaged-" + stamp();
    std::string target;
    int err = 0;
    for (int n = 1; n <= 1000; ++n) {
        target = n == 1 ? base : base + "-" + std::to_string(n);
        if (existsNow(target) || existsNow(target + "-wal") || existsNow(target + "-shm")) continue;
        if (renameNoReplace(path_, target)) {
            err = 0;
            break;
        }
        err = errno;
        if (err != EEXIST) break;
    }
    if (err != 0 || existsNow(path_)) {
        Log::error(Log::cat("Preferences file ", path_, " is damaged (", reason,
                            ") and could not be moved aside",
                            err ? Log::cat(": ", std::strerror(err)) : std::string{},
                            "; it is left as it is and this run's progress is kept in memory only"));
        return false;
    }
    movedAside_ = target;
    // Its journal goes with it: left behind, it would be read into the fresh file.
    bool journalMoved = true;
    for (const char* suffix : {"-wal", "-shm"})
        if (existsNow(path_ + suffix) && !renameNoReplace(path_ + suffix, target + suffix))
            journalMoved = false;
    if (!journalMoved) {
        Log::error(Log::cat("Preferences file ", path_, " is damaged (", reason, "); moved it to ",
                            movedAside_, " but not its journal; this run's progress is kept in memory only"));
        return false;
    }
    Log::error(Log::cat("Preferences file ", path_, " is damaged (", reason, "); moved it to ", movedAside_,
                        " and starting fresh"));
    return true;
}

void SqlitePrefsStore::lostWriting(const std::string& reason) {
    const bool wasWritable = writable_;
    writable_ = false;
    lastFailure_ = std::chrono::steady_clock::now();
    nextRetry_ = lastFailure_ + retryInterval_;
    if (wasWritable || !reported_) {
        reported_ = true;
        Log::error(Log::cat("Preferences file ", path_, " cannot be written (", reason,
                            "); progress will not be saved until it can be; trying again every ",
                            retryInterval_.count() / 1000.0, " s"));
    }
}

void SqlitePrefsStore::setInt(std::string_view key, int32_t value) {
    if (cache_.hasKey(key) && cache_.getInt(key) == value) return; // nothing changes
    cache_.setInt(key, value);
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
    if (!inGroup()) commit();
}

void SqlitePrefsStore::commit() {
    if (dirty_.empty() || !mayWrite_) return;
    if (!writable_) {
        if (std::chrono::steady_clock::now() < nextRetry_) return;
        if (!db_) {
            Attempt a = openWritable(nullptr);
            if (a.outcome != Outcome::Ok) {
                close();
                lostWriting(a.reason);
                return;
            }
        }
    }
    if (!flush()) return;
    if (!writable_) {
        writable_ = true;
        Log::info(Log::cat("Preferences file ", path_, " can be written again; progress is being saved"));
    }
}

bool SqlitePrefsStore::flush() {
    auto fail = [&](const char* doing) {
        std::string why = Log::cat(doing, ": ", sqlite3_errmsg(db_));
        if (!groupName().empty()) why += Log::cat(", storing ", groupName());
        sqlite3_reset(upsert_);
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        lostWriting(why);
        return false;
    };
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail("starting a write");
    for (const std::string& key : dirty_) {
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert_, 2, cache_.getInt(key));
        const int rc = sqlite3_step(upsert_);
        sqlite3_reset(upsert_);
        sqlite3_clear_bindings(upsert_);
        if (rc != SQLITE_DONE) return fail("writing");
    }
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return fail("committing");
    dirty_.clear();
    return true;
}

} // namespace engine
