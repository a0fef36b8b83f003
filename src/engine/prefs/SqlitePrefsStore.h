#pragma once
// Preferences in an SQLite file, one row per key, written through at once (WAL): a process
// killed right after setInt returns loses nothing. Reads come from memory. A file that cannot
// be opened or read as ours is moved aside and the game starts from fresh defaults.
#include <memory>
#include <string>

#include "engine/core/MemoryPrefsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePrefsStore : public PrefsStore {
  public:
    explicit SqlitePrefsStore(std::string path);
    ~SqlitePrefsStore() override;

    int32_t getInt(std::string_view key) const override { return cache_.getInt(key); }
    void setInt(std::string_view key, int32_t value) override;
    bool hasKey(std::string_view key) const override { return cache_.hasKey(key); }

    const std::string& path() const { return path_; }
    // Where a damaged file was moved to at open, or empty.
    const std::string& movedAsidePath() const { return movedAside_; }
    bool persistent() const { return db_ != nullptr; }

  private:
    bool open();
    void close();
    bool loadAll();
    void moveAside(const std::string& reason);

    std::string path_;
    std::string movedAside_;
    ::sqlite3* db_ = nullptr;
    ::sqlite3_stmt* upsert_ = nullptr;
    MemoryPrefsStore cache_;
};

} // namespace engine
