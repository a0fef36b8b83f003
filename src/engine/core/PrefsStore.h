#pragma once
// The game's only persistent state: signed 32-bit integers under text keys. An absent key
// reads 0. Reads see every write at once.
//
// Writes made inside a group reach storage together when the outermost group ends, all of
// them or none: the runtime holds a group around every frame, and game code names a group
// around a step that must not be half stored (a level completion, a purchase, a skip) when it
// may run outside a frame. A write outside any group reaches storage before setInt returns.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class PrefsStore {
  public:
    virtual ~PrefsStore() = default;
    virtual int32_t getInt(std::string_view key) const = 0;
    virtual void setInt(std::string_view key, int32_t value) = 0;
    virtual bool hasKey(std::string_view key) const = 0;

    // Groups nest; `what` names the outermost one in a log line when storing it fails.
    void beginGroup(std::string_view what = {}) {
        if (groupDepth_++ == 0) groupName_ = what;
    }
    void endGroup() {
        if (groupDepth_ > 0 && --groupDepth_ == 0) commit();
    }
    bool inGroup() const { return groupDepth_ > 0; }
    const std::string& groupName() const { return groupName_; }

    // False while what is written cannot reach storage (a full disk, a read-only folder): the
    // values are all still here, the store keeps trying, and the program tells the player.
    virtual bool saving() const { return true; }

  protected:
    // Stores what the group just ended wrote. A store with nothing to write does nothing.
    virtual void commit() {}

  private:
    int groupDepth_ = 0;
    std::string groupName_;
};

} // namespace engine
