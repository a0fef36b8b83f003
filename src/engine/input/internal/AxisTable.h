#pragma once
// Named axes and buttons of one input package. Every axis reads in [-1, 1]; an axis nobody
// feeds reads 0. A value comes from a direct setting (platform, tests) plus any number of
// feeds (one per on-screen control), summed and clamped, so two hold buttons on one axis
// cancel out instead of fighting. Buttons are held while any source holds them; their
// down/up flags last until the end of the frame.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AxisTable {
  public:
    float axis(std::string_view name) const;
    void setAxis(std::string_view name, float value);
    bool hasAxis(std::string_view name) const { return findAxis(name) >= 0; }
    void registerAxis(std::string_view name) { axisId(name); }

    bool button(std::string_view name) const;
    bool buttonDown(std::string_view name) const;
    bool buttonUp(std::string_view name) const;
    void setButton(std::string_view name, bool held);
    bool hasButton(std::string_view name) const { return findButton(name) >= 0; }

    // Feeds: a control opens one, sets it as often as it likes and closes it when it stops.
    int openAxisFeed(std::string_view axis);
    void setAxisFeed(int feed, float value);
    void closeAxisFeed(int feed);
    // The axis a feed is on, so a control can notice its axis name was changed.
    std::string_view axisOfFeed(int feed) const;

    int openButtonFeed(std::string_view button);
    void setButtonFeed(int feed, bool held);
    void closeButtonFeed(int feed);
    std::string_view buttonOfFeed(int feed) const;

    // Ends the frame: down/up flags clear.
    void endFrame();
    // Drops every direct value and releases every button (focus lost); feeds stay open.
    void releaseDirect();

  private:
    struct Axis {
        std::string name;
        float direct = 0.0f;
    };
    struct AxisFeedSlot {
        int axis = -1; // -1: free
        float value = 0.0f;
    };
    struct Button {
        std::string name;
        bool direct = false;
        bool held = false;
        bool down = false;
        bool up = false;
    };
    struct ButtonFeedSlot {
        int button = -1;
        bool held = false;
    };

    int findAxis(std::string_view name) const;
    int axisId(std::string_view name);
    int findButton(std::string_view name) const;
    int buttonId(std::string_view name);
    void refreshButton(int id);

    std::vector<Axis> axes_;
    std::vector<AxisFeedSlot> axisFeeds_;
    std::vector<Button> buttons_;
    std::vector<ButtonFeedSlot> buttonFeeds_;
    // Whether any button went down (up) since the frame's flags were last cleared.
    bool anyDown_ = false, anyUp_ = false;
};

} // namespace engine
