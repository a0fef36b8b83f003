#pragma once
// The analytics service as far as the game uses it: it must be initialised, and it says which
// consents the player's region requires ("gdpr", "pipl", ...). Both steps are asynchronous and
// answer on the main thread; the game sends no events through it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/ServiceSlot.h"

namespace engine {

class AnalyticsService {
  public:
    using InitCallback = std::function<void(bool ok)>;
    using ConsentsCallback = std::function<void(bool ok, std::vector<std::string> consentIdentifiers)>;

    virtual ~AnalyticsService() = default;
    static AnalyticsService& current();
    static std::unique_ptr<AnalyticsService> install(std::unique_ptr<AnalyticsService> s);

    virtual void initialize(InitCallback done) = 0;
    virtual void checkForRequiredConsents(ConsentsCallback done) = 0;
};

// Answers the test's script at once: initialisation and the check succeed or fail as set, and
// the check reports `consents`.
class FakeAnalyticsService : public AnalyticsService {
  public:
    static FakeAnalyticsService& install();

    bool initSucceeds = true;
    bool checkSucceeds = true;
    std::vector<std::string> consents;
    int initCalls = 0, checkCalls = 0;

    void initialize(InitCallback done) override;
    void checkForRequiredConsents(ConsentsCallback done) override;
};

} // namespace engine
