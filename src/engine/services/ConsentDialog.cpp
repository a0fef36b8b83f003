/*
 * Holds the one installed dialog for the whole process, with null meaning that there is none.
 */
#include "engine/services/ConsentDialog.h"

namespace engine {

namespace {
std::unique_ptr<ConsentDialog>& slot() {
    static std::unique_ptr<ConsentDialog> d;
    return d;
}
} // namespace

ConsentDialog* ConsentDialog::current() {
    return slot().get();
}

std::unique_ptr<ConsentDialog> ConsentDialog::install(std::unique_ptr<ConsentDialog> d) {
    // Moved out first, so the assignment below doesn't destroy the old dialog.
    std::unique_ptr<ConsentDialog> previous = std::move(slot());
    slot() = std::move(d);
    return previous;
}

} // namespace engine
