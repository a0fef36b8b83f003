/*
 * Gathers keywords and key-value texts in a Builder whose add calls chain, then copies them into
 * an AdRequest that outside code can read but not edit in place.
 */
#pragma once
// One ad request: keywords and extra key-value texts, made with its builder.
#include <map>
#include <string>
#include <vector>

namespace engine {

class AdRequest {
  public:
    class Builder {
      public:
        Builder& addKeyword(std::string keyword) {
            keywords_.push_back(std::move(keyword));
            return *this;
        }
        Builder& addExtra(std::string key, std::string value) {
            // A second value under the same key replaces the first, while a repeated keyword is
            // kept twice.
            extras_[std::move(key)] = std::move(value);
            return *this;
        }
        // Copies the lists, so the builder keeps its entries and a later build includes them
        // again.
        AdRequest build() const { return AdRequest(keywords_, extras_); }

      private:
        std::vector<std::string> keywords_;
        std::map<std::string, std::string> extras_;
    };

    AdRequest() = default;
    const std::vector<std::string>& keywords() const { return keywords_; }
    const std::map<std::string, std::string>& extras() const { return extras_; }
    // The extra under `key`, or empty.
    std::string extra(const std::string& key) const {
        // A missing key and a stored empty text give the same result; extras() tells them apart.
        auto it = extras_.find(key);
        return it == extras_.end() ? std::string() : it->second;
    }

  private:
    AdRequest(std::vector<std::string> k, std::map<std::string, std::string> e)
        : keywords_(std::move(k)), extras_(std::move(e)) {}
    std::vector<std::string> keywords_;
    std::map<std::string, std::string> extras_;
};

} // namespace engine
