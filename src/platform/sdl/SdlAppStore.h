#pragma once
// The app store of the desktop is the store's web page: present when its configured address is
// one the system will open (absolute https, no spaces, quotes or control characters; opened
// through SDL, never through a shell).
#include <string>

#include "engine/services/AppStore.h"

namespace platform {

class SdlAppStore : public engine::AppStore {
  public:
    explicit SdlAppStore(std::string storePage) : page_(std::move(storePage)) {}
    bool canLaunch(std::string_view packageIdentifier) const override;

  private:
    std::string page_;
};

} // namespace platform
