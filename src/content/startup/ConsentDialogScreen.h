#pragma once
// The game's own consent dialog for the desktop's consent service: a window over whatever scene
// is showing (it survives the change to the menu) that asks whether ads may be personalised.
#include "engine/services/ConsentDialog.h"

namespace content {

class ConsentDialogScreen : public engine::ConsentDialog {
  public:
    static constexpr const char* kObjectName = "ConsentDialog";
    void present(Answer answer) override;
};

} // namespace content
