/*
 * Builds the mesh of a sprite or plain panel in layers: glow, body, then border, so that later
 * ones lie on top. BuildMesh first settles the rectangle and the texture area, and AddBody picks
 * the way to fill them. Paint colours only the body's vertices. A partly filled image is either
 * built shorter from the start or built whole and cut at the end.
 */
#include "engine/toolkit/image.h"

#include "engine/base/registry.h"
#include "engine/scene/fields.h"

namespace lanefall::inline engine {
namespace {

Rect ScaledAboutCenter(const Rect& rect, Vec2 scale) {
  return Rect::At(rect.Center() - rect.Size() * scale / 2.0f, rect.Size() * scale);
}

bool IsRadial(FillMethod method) {
  return method == FillMethod::Clockwise || method == FillMethod::Anticlockwise;
}

Vec2 DirectionOf(FillMethod method) {
  if (method == FillMethod::Right || method == FillMethod::Left)
    return {method == FillMethod::Right ? 1 : -1, 0};
  return {0, method == FillMethod::Up ? 1 : -1};
}

Rect FilledPart(Rect rect, FillMethod method, float amount) {
  // The edge towards which the image grows is pulled back. A bar 200 wide filled to 0.25
  // rightwards has its right edge moved by 150, leaving 50 at the left; filled leftwards, its left
  // edge moves instead.
  const Vec2 direction = DirectionOf(method);
  (direction.x + direction.y > 0 ? rect.max : rect.min) -= direction * rect.Size() * (1 - amount);
  return rect;
}

}  // namespace

LANEFALL_COMPONENT(Image);

void Image::SetSprite(std::string_view name) { SetSprite(Shared<SpriteLibrary>().Load(name)); }

void Image::SetNativeSize() {
  if (sprite_) GetNode().SetSize(sprite_->size);
}

ImageType Image::Type() const { return type_.value_or(IsSliced() ? ImageType::Sliced : ImageType::Simple); }

bool Image::IsSliced() const {
  // An unset type passes both comparisons, and so does Filled, so a filled bar whose sprite has a
  // border is sliced too.
  return sprite_ && sprite_->border != SpriteBorder{} && type_ != ImageType::Simple &&
         type_ != ImageType::Tiled;
}

void Image::SetFillMethod(FillMethod method) {
  SetType(ImageType::Filled);
  Change(fillMethod_, method);
}

void Image::SetFillAmount(float amount) {
  SetType(ImageType::Filled);
  // NaN, as from a progress of 0 / 0, becomes 0. It never equals itself, so if stored it would
  // have Change rebuild the mesh at each call.
  Change(fillAmount_, std::isnan(amount) ? 0 : Clamp01(amount));
}

void Image::SetGradient(Color from, Color to, Axis axis) { Change(gradient_, TwoColors{from, to, axis}); }

void Image::BuildMesh(Mesh& mesh) {
  mesh.texture = sprite_ ? sprite_->texture : nullptr;
  Rect rect = GetNode().LocalRect();
  Rect uv = sprite_ ? sprite_->uv : Rect{{0, 0}, {1, 1}};
  const bool partial = type_ == ImageType::Filled && fillAmount_ < 1;
  if (rect.Empty() || (partial && fillAmount_ <= 0)) return;

  if (sprite_ && fit_ != ImageFit::Stretch) {
    // A 100 by 100 sprite in a 200 by 100 rectangle has a stretch of (2, 1). Contain scales the
    // rectangle by (0.5, 1) to 100 by 100; Cover scales the texture area by (1, 0.5) and so shows
    // its middle half.
    const Vec2 stretch = rect.Size() / sprite_->size;
    if (fit_ == ImageFit::Contain) rect = ScaledAboutCenter(rect, std::min(stretch.x, stretch.y) / stretch);
    if (fit_ == ImageFit::Cover) uv = ScaledAboutCenter(uv, stretch / std::max(stretch.x, stretch.y));
  }

  // Cutting would slice off a rounded or bordered end, so such a bar is built at its shorter
  // length instead. Radial fills and plain quads are cut below.
  const bool shortens = partial && !IsRadial(fillMethod_) && (IsSliced() || (!sprite_ && IsRounded()));
  const Rect body = shortens ? FilledPart(rect, fillMethod_, fillAmount_) : rect;
  if (body.Empty()) return;

  const RoundedShape shape(body, radii_, PixelsPerUnit());
  if (HasTrim() && glow_.width > 0) shape.AddGlow(mesh, glow_.width, glow_.color);
  // Marks where the glow ends, so that Paint leaves its colour alone. The border keeps its own by
  // being added after Paint.
  const std::size_t bodyStart = mesh.vertices.size();
  // With a trim, a fully transparent image still shows its border and glow, and only the body is
  // left out.
  if (!HasTrim() || Alpha() > 0) AddBody(mesh, body, uv);
  // Takes the full rectangle rather than `body`, so a bar at a quarter shows the first quarter of
  // its gradient instead of all of it squeezed.
  Paint(mesh, bodyStart, rect);
  if (HasTrim() && border_.width > 0) shape.AddBorder(mesh, border_.width, border_.color);
  if (partial && !shortens) CutToFill(mesh, rect);
}

void Image::AddBody(Mesh& mesh, const Rect& rect, const Rect& uv) const {
  // Slicing and tiling take no `uv`, so the cropping of Cover has no effect on them.
  if (IsSliced()) {
    AddSliced(mesh, rect, *sprite_);
  } else if (sprite_ && type_ == ImageType::Tiled) {
    AddTiled(mesh, rect, *sprite_);
  } else if (IsRounded()) {
    RoundedShape(rect, radii_, PixelsPerUnit()).AddFill(mesh, uv);
  } else {
    mesh.AddQuad(rect, uv);
  }
}

void Image::Paint(Mesh& mesh, std::size_t firstVertex, const Rect& rect) const {
  for (Vertex& vertex : std::span(mesh.vertices).subspan(firstVertex)) {
    // With a trim the tinting is None and Tint gives white, so the colour has to go into the
    // vertices here. Without one it is multiplied in at drawing, and doing both would apply it
    // twice.
    if (HasTrim()) vertex.color = vertex.color * GetColor();
    if (!gradient_) continue;
    const float share = gradient_->axis == kHorizontal
                            ? InverseLerp(rect.min.x, rect.max.x, vertex.position.x)
                            : InverseLerp(rect.max.y, rect.min.y, vertex.position.y);
    vertex.color = vertex.color * Lerp(gradient_->from, gradient_->to, share);
  }
}

void Image::CutToFill(Mesh& mesh, const Rect& rect) const {
  if (IsRadial(fillMethod_)) {
    return CutSector(mesh, rect.Center(), fillAmount_, fillMethod_ == FillMethod::Clockwise);
  }
  const Vec2 direction = DirectionOf(fillMethod_);
  // For a width of 200 filled to 0.25 rightwards, the cut lies 50 left of the centre, and the 50
  // units on the side of -direction stay.
  CutMesh(mesh, rect.Center() + direction * rect.Size() * (fillAmount_ - 0.5f), -direction);
}

void Image::Configure(Fields& fields) {
  Graphic::Configure(fields);
  // Enough for a sliced sprite, so that one which first shows during play allocates nothing.
  ReserveQuads(9);
  fields.Read("sprite", sprite_);
  fields.Choice("fit", fit_,
                {{"stretch", ImageFit::Stretch}, {"contain", ImageFit::Contain}, {"cover", ImageFit::Cover}});
  fields.Choice("type", type_,
                {{"simple", ImageType::Simple},
                 {"sliced", ImageType::Sliced},
                 {"tiled", ImageType::Tiled},
                 {"filled", ImageType::Filled}});
  if (fields.Choice("fill", fillMethod_,
                    {{"right", FillMethod::Right},
                     {"left", FillMethod::Left},
                     {"up", FillMethod::Up},
                     {"down", FillMethod::Down},
                     {"clockwise", FillMethod::Clockwise},
                     {"anticlockwise", FillMethod::Anticlockwise}})) {
    // Naming a fill method makes the image filled, whatever `type` said, so this has to follow the
    // reading of `type`.
    type_ = ImageType::Filled;
  }
  if (float amount = 1; fields.Read("amount", amount)) SetFillAmount(amount);

  if (std::vector<float> radii; fields.Read("radius", radii)) {
    // Complaining also returns, so the gradient, border and glow after it are not read.
    if (radii.size() != 1 && radii.size() != 4) return fields.Complain("radius takes 1 or 4 numbers");
    for (std::size_t corner = 0; corner < radii_.size(); ++corner)
      radii_[corner] = radii[corner % radii.size()];
  }
  // There is one gradient, so where both keys are given, `gradientX` replaces `gradient`.
  for (const auto& [name, axis] : {std::pair("gradient", kVertical), std::pair("gradientX", kHorizontal)}) {
    if (std::vector<Color> colors; fields.Read(name, colors)) {
      if (colors.size() != 2) return fields.Complain("a gradient takes 2 colours");
      SetGradient(colors[0], colors[1], axis);
    }
  }

  constexpr float kUsualBorder = 3, kUsualGlow = 28;
  // A colour alone brings the usual width. The explicit width is read afterwards so that it can
  // replace that, even with 0.
  if (fields.Read("border", border_.color)) border_.width = kUsualBorder;
  fields.Read("borderWidth", border_.width);
  if (fields.Read("glow", glow_.color)) glow_.width = kUsualGlow;
  fields.Read("glowWidth", glow_.width);
  if (sprite_ && (border_.width > 0 || glow_.width > 0)) fields.Complain("a sprite takes no border or glow");
}

}  // namespace lanefall::inline engine
