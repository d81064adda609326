#pragma once

#include <optional>

#include "engine/render/sprite.h"
#include "engine/toolkit/graphic.h"
#include "engine/toolkit/shapes.h"

namespace lanefall::inline engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
// How a sprite meets a rectangle of another shape: distorted, whole inside it, or cropped to cover it.
enum class ImageFit { Stretch, Contain, Cover };
// The way in which a filled image grows. The radial ones start at the top.
enum class FillMethod { Right, Left, Up, Down, Clockwise, Anticlockwise };

// A sprite, or with none a plain panel, which can have a border and a glow. Corners are rounded by geometry
// with a smooth edge, so neither needs a mask.
class Image : public Graphic {
 public:
  Image() { SetRaycastTarget(true); }

  const SpritePtr& GetSprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite) { Change(sprite_, sprite); }
  // By its name, "Atlas/sprite".
  void SetSprite(std::string_view name);
  // Gives the node the sprite's own size.
  void SetNativeSize();

  // Unless it is set: sliced if the sprite has a border, and otherwise simple.
  ImageType Type() const;
  void SetType(ImageType type) { Change(type_, type); }
  void SetFit(ImageFit fit) { Change(fit_, fit); }

  // Both make it a filled image. A rounded or sliced bar keeps its ends as it shortens.
  void SetFillMethod(FillMethod method);
  void SetFillAmount(float amount);
  float FillAmount() const { return fillAmount_; }

  void SetRadius(float radius) { Change(radii_, {radius, radius, radius, radius}); }
  // Multiplies the colour, from the top down or from the left.
  void SetGradient(Color from, Color to, Axis axis = kVertical);
  void ClearGradient() { Change(gradient_, std::nullopt); }

  // For panels. They keep their own colours whatever the image's, so fade such a panel with a `CanvasGroup`.
  void SetBorder(float width, Color color) { Change(border_, {width, color}); }
  void SetGlow(float width, Color color) { Change(glow_, {width, color}); }

  float PreferredSize(Axis axis) override { return sprite_ ? sprite_->size[axis] : 0; }
  void Configure(Fields& fields) override;

 protected:
  void BuildMesh(Mesh& mesh) override;
  Tinting GetTinting() const override { return HasTrim() ? Tinting::None : Tinting::Whole; }

 private:
  struct TwoColors {
    Color from, to;
    Axis axis;
    bool operator==(const TwoColors&) const = default;
  };
  struct Trim {
    float width = 0;
    Color color;
    bool operator==(const Trim&) const = default;
  };

  bool HasTrim() const { return !sprite_ && (border_.width > 0 || glow_.width > 0); }
  bool IsRounded() const { return radii_ != CornerRadii{}; }
  bool IsSliced() const;
  void AddBody(Mesh& mesh, const Rect& rect, const Rect& uv) const;
  void Paint(Mesh& mesh, std::size_t firstVertex, const Rect& rect) const;
  void CutToFill(Mesh& mesh, const Rect& rect) const;

  SpritePtr sprite_;
  std::optional<ImageType> type_;
  ImageFit fit_ = ImageFit::Stretch;
  FillMethod fillMethod_ = FillMethod::Right;
  float fillAmount_ = 1;
  CornerRadii radii_{};
  std::optional<TwoColors> gradient_;
  Trim border_, glow_;
};

}  // namespace lanefall::inline engine
