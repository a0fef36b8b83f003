#pragma once
// The device's accelerometer, when it has one (phones, tablets), feeding Input::acceleration
// as gravity in g in the screen's frame.
struct _SDL_Sensor;

namespace platform {

class SdlTiltSensor {
  public:
    SdlTiltSensor() = default;
    SdlTiltSensor(const SdlTiltSensor&) = delete;
    SdlTiltSensor& operator=(const SdlTiltSensor&) = delete;
    ~SdlTiltSensor() { close(); }

    // Opens the first accelerometer; false when there is none (desktops).
    bool open();
    void close();
    bool present() const { return sensor_ != nullptr; }
    // Reads it and feeds Input; nothing without a sensor.
    void update();

  private:
    _SDL_Sensor* sensor_ = nullptr;
};

} // namespace platform
