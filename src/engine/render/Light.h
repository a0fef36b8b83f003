#pragma once
// A light. Directional lights shine along the object's forward; point lights fall off to
// nothing at their range.
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {

enum class LightType { Directional, Point, Spot };

class Light : public Behaviour {
  public:
    ~Light() override;

    LightType type() const { return type_; }
    void setType(LightType t) { type_ = t; }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    float intensity() const { return intensity_; }
    void setIntensity(float i) { intensity_ = i < 0 ? 0 : i; }
    float range() const { return range_; }
    void setRange(float r) { range_ = r < 0.01f ? 0.01f : r; }
    float spotAngle() const { return spotAngle_; }
    void setSpotAngle(float a) { spotAngle_ = a; }

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    LightType type_ = LightType::Directional;
    Color color_ = Color::rgb8(255, 244, 214);
    float intensity_ = 1.0f;
    float range_ = 10.0f;
    float spotAngle_ = 30.0f;
};

} // namespace engine
