#pragma once
// One installed implementation of a service interface, as Device has: the program installs the
// real one at start, tests install a fake, and until anything is installed `Fallback` (a fake
// that answers harmlessly) is made on first use. Main thread only.
#include <memory>

namespace engine {

template <class Interface, class Fallback> class ServiceSlot {
  public:
    static Interface& current() {
        auto& s = slot();
        if (!s) s = std::make_unique<Fallback>();
        return *s;
    }
    // Makes `service` current and hands back the one it replaces (null if none was made yet).
    static std::unique_ptr<Interface> install(std::unique_ptr<Interface> service) {
        std::unique_ptr<Interface> previous = std::move(slot());
        slot() = std::move(service);
        return previous;
    }

  private:
    static std::unique_ptr<Interface>& slot() {
        static std::unique_ptr<Interface> s;
        return s;
    }
};

} // namespace engine
