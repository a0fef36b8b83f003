#pragma once
// Render tests need a display. Without DISPLAY the test program starts itself again under
// xvfb-run (a 1280x720x24 virtual screen, software OpenGL); shader caches go to a temp folder.
namespace render_test {

// Call first thing in a test environment's SetUp. Returns only when a display is set (or when
// no virtual one can be started: the tests then skip).
void ensureDisplay();

} // namespace render_test
