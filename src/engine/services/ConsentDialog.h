#pragma once
// The game's own consent dialog, for machines whose consent service has no form of its own
// (the desktop): the service asks it to put the question to the player and hands the answer
// back. The scenes' content installs one; without it the service reports that no form can be
// shown.
#include <functional>
#include <memory>

namespace engine {

class ConsentDialog {
  public:
    // true: the player agrees to personalised ads; false: only non-personalised ones.
    using Answer = std::function<void(bool personalisedAds)>;
    virtual ~ConsentDialog() = default;
    virtual void present(Answer answer) = 0;

    static ConsentDialog* current();
    static std::unique_ptr<ConsentDialog> install(std::unique_ptr<ConsentDialog> d);
};

} // namespace engine
