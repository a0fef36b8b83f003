#pragma once
// Preferences in an SQLite file (WAL), one row per key. Reads come from memory. The writes of
// one group (a frame, a level completion) go in one transaction, so a process killed at any
// moment leaves the file as it was before the group or after it; a write outside a group is
// on disk when setInt returns.
//
// What goes wrong with the file, and what the store does:
// - SQLite says it is corrupt or not a database (or it is empty, or its table is not ours):
//   it is damaged. It is moved aside under a name never used before, with a log line, and the
//   store starts fresh in its place.
// - It cannot be written (a full disk, a read-only folder or file): it is still read, so the
//   player keeps everything, the writes are kept in memory, saving() says false and the store
//   tries again every few seconds, writing everything held back once it can.
// - It cannot even be read (no permission): the game runs on memory only and never writes
//   over a save it could not read.
// Nothing here deletes a file.
#include <chrono>
#include <set>
#include <string>

#include "engine/core/MemoryPrefsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePrefsStore : public PrefsStore {
  public:
    explicit SqlitePrefsStore(std::string path);
    // Stores what is still held back, if it can.
    ~SqlitePrefsStore() override;

    int32_t getInt(std::string_view key) const override { return cache_.getInt(key); }
    void setInt(std::string_view key, int32_t value) override;
    bool hasKey(std::string_view key) const override { return cache_.hasKey(key); }
    bool saving() const override { return writable_; }

    const std::string& path() const { return path_; }
    // Where a damaged file was moved to at open, or empty.
    const std::string& movedAsidePath() const { return movedAside_; }
    bool persistent() const { return writable_; }
    // Writes made but not yet stored.
    size_t heldBack() const { return dirty_.size(); }
    // Time between attempts to write again once writing failed.
    void setRetryInterval(std::chrono::milliseconds interval) {
        retryInterval_ = interval;
        nextRetry_ = lastFailure_ + interval;
    }
    static constexpr std::chrono::milliseconds kRetryInterval{5000};

  protected:
    void commit() override;

  private:
    enum class Outcome { Ok, Damaged, Unwritable };
    struct Attempt {
        Outcome outcome = Outcome::Ok;
        std::string reason;
    };

    Attempt openWritable(MemoryPrefsStore* into);
    Attempt readOnly(MemoryPrefsStore& into);
    Attempt loadAll(::sqlite3* db, MemoryPrefsStore& into);
    Attempt failure(::sqlite3* db, int rc, const char* doing) const;
    void close();
    bool moveAside(const std::string& reason);
    bool flush();
    void lostWriting(const std::string& reason);

    std::string path_;
    std::string movedAside_;
    ::sqlite3* db_ = nullptr;
    ::sqlite3_stmt* upsert_ = nullptr;
    MemoryPrefsStore cache_;
    std::set<std::string, std::less<>> dirty_;
    bool writable_ = false;
    // False once the file on disk holds progress this store could not read: writing into it
    // would overwrite that progress with this run's.
    bool mayWrite_ = true;
    bool reported_ = false;
    std::chrono::milliseconds retryInterval_ = kRetryInterval;
    std::chrono::steady_clock::time_point lastFailure_{}, nextRetry_{};
};

} // namespace engine
