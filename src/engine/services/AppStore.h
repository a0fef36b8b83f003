#pragma once
// Whether the device has an app store the game can send the player to: on a phone, whether the
// store's application can be launched; on the desktop, whether the configured store page is
// an address the system will open (https only, never through a shell).
#include <memory>
#include <string>
#include <string_view>

#include "engine/services/ServiceSlot.h"

namespace engine {

class AppStore {
  public:
    virtual ~AppStore() = default;
    static AppStore& current();
    static std::unique_ptr<AppStore> install(std::unique_ptr<AppStore> s);

    // True when a launch request for the store with this package identifier can be made.
    virtual bool canLaunch(std::string_view packageIdentifier) const = 0;
};

class FakeAppStore : public AppStore {
  public:
    static FakeAppStore& install();

    bool present = true;
    mutable int queries = 0;
    mutable std::string lastPackage;

    bool canLaunch(std::string_view packageIdentifier) const override {
        ++queries;
        lastPackage = std::string(packageIdentifier);
        return present;
    }
};

} // namespace engine
