#pragma once
// A list of listeners called in the order they were added. Listeners may add or remove
// listeners (themselves included) while it is being invoked: additions wait for the next
// invoke, removals take effect at once, and nothing is destroyed while it runs.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... A> class Event {
  public:
    using Listener = std::function<void(A...)>;

    // Returns an id for removeListener (never 0).
    int addListener(Listener fn) {
        int id = nextId_++;
        (depth_ > 0 ? pending_ : entries_).push_back({id, std::move(fn)});
        return id;
    }
    bool removeListener(int id) {
        if (id <= 0) return false;
        for (auto* list : {&entries_, &pending_})
            for (size_t i = 0; i < list->size(); ++i)
                if ((*list)[i].id == id) {
                    if (depth_ > 0) {
                        (*list)[i].id = 0; // dead; dropped once the invoke is over
                        dead_ = true;
                    } else {
                        list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
                    }
                    return true;
                }
        return false;
    }
    void removeAllListeners() {
        if (depth_ == 0) {
            entries_.clear();
            pending_.clear();
            return;
        }
        for (auto& e : entries_)
            e.id = 0;
        for (auto& e : pending_)
            e.id = 0;
        dead_ = true;
    }
    int listenerCount() const {
        int n = 0;
        for (auto* list : {&entries_, &pending_})
            for (const auto& e : *list)
                n += e.id != 0;
        return n;
    }

    void invoke(A... args) {
        ++depth_;
        const size_t n = entries_.size();
        for (size_t i = 0; i < n; ++i)
            if (entries_[i].id != 0 && entries_[i].fn) entries_[i].fn(args...);
        if (--depth_ == 0) settle();
    }

  private:
    struct Entry {
        int id;
        Listener fn;
    };
    void settle() {
        if (dead_) {
            std::erase_if(entries_, [](const Entry& e) { return e.id == 0; });
            std::erase_if(pending_, [](const Entry& e) { return e.id == 0; });
            dead_ = false;
        }
        if (!pending_.empty()) {
            for (auto& e : pending_)
                entries_.push_back(std::move(e));
            pending_.clear();
        }
    }

    std::vector<Entry> entries_;
    std::vector<Entry> pending_;
    int nextId_ = 1;
    int depth_ = 0;
    bool dead_ = false;
};

} // namespace engine
