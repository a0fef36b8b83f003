#pragma once
// A filled rectangle: a texture when one is set (tinted by the colour), otherwise a generated
// shape in the colour. Renderers that do not know a shape draw its rectangle. Filled images
// show only fillAmount of themselves (bars, radial timers).
#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

struct Texture;

enum class ImageShape {
    Rect,
    RoundedRect,
    Circle,
    Ring,
    Star,
    Coin,
    Lock,
    Gear,
    Pause,
    Play,
    ArrowLeft,
    ArrowRight,
    ArrowUp,
    ArrowDown,
    Cross,
    Check,
    Home,
    Restart,
    Plus,
    Minus,
    Speaker
};
enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image final : public Graphic {
  public:
    GraphicKind kind() const override { return GraphicKind::Image; }

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<Texture> t) { texture_ = std::move(t); }
    ImageShape shape() const { return shape_; }
    void setShape(ImageShape s) { shape_ = s; }
    ImageType type() const { return type_; }
    void setType(ImageType t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod m) { fillMethod_ = m; }
    // 0..1; for Filled images. Horizontal fills from the left, Vertical from the bottom,
    // Radial360 clockwise from the top.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float f);
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool v) { preserveAspect_ = v; }
    // Corner radius of RoundedRect, in reference units.
    float cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(float r) { cornerRadius_ = r < 0.0f ? 0.0f : r; }

  private:
    std::shared_ptr<Texture> texture_;
    ImageShape shape_ = ImageShape::Rect;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
    float cornerRadius_ = 12.0f;
};

} // namespace engine
