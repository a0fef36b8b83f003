#pragma once
// What the quality level and the rendering size change in the picture. Class-wide, like the
// scene's render settings; the desktop Device sets them.
//   level 0: the world ends at 55% of each camera's far clip (the fog closes in with it),
//            a third of the particles, no sky gradient detail beyond the clear colour's;
//   level 1: 80% of the far clip, two thirds of the particles;
//   level 2: everything.
// The rendering size is the size the 3D picture is drawn at before it is scaled to the window
// (0 x 0: the window's own size); the UI is always drawn at the window's size, so text stays
// sharp. On the desktop this is what "set resolution" means: the monitor's mode never changes.
namespace engine {

class RenderQuality {
  public:
    static int level();
    static void setLevel(int level); // clamped to 0..2
    static float farClipScale();
    static float particleShare(); // of every system's particles, drawn evenly spread

    static int renderWidth();
    static int renderHeight();
    static void setRenderSize(int width, int height); // 0 x 0: the window's size
    // The size a target of w x h is drawn at: the rendering size when set and smaller than the
    // window in both directions, else the window's own.
    // Both then times the dynamic scale (see DynamicResolution).
    static void drawSize(int targetWidth, int targetHeight, int& width, int& height);
    static float dynamicScale();
    static void setDynamicScale(float scale); // clamped to 0.25..1

    static void reset();
};

} // namespace engine
