#include "engine/render/texture.h"

namespace lanefall::inline engine {
namespace {

// Covers are also shown as thumbnails. Anything larger is a background, whose smaller copies would only
// stall the frame that first draws it.
constexpr int kLongestMipmappedSide = 1024;

// Filtering pixels that carry their alpha leaves no dark fringe around shapes.
void MultiplyAlphaIn(Picture& picture) {
  for (Pixel& pixel : picture.Pixels()) {
    if (pixel.a == 255) continue;
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
  }
}

Picture FitWithin(Picture picture, int side) {
  const int longest = std::max(picture.Width(), picture.Height());
  if (longest <= side) return picture;
  return picture.Resized(std::max(1, picture.Width() * side / longest),
                         std::max(1, picture.Height() * side / longest));
}

}  // namespace

TexturePtr Texture::FromPicture(Picture picture, std::string name) {
  picture = picture.Empty() ? Picture(1, 1) : FitWithin(std::move(picture), kLongestSide);
  MultiplyAlphaIn(picture);
  picture.FlipVertically();

  TexturePtr texture(new Texture(Kind::Picture, picture.Width(), picture.Height()));
  texture->picture_ = std::move(picture);
  texture->name_ = std::move(name);
  texture->mipmaps = std::max(texture->width_, texture->height_) <= kLongestMipmappedSide;
  return texture;
}

TexturePtr Texture::Coverage(int width, int height) {
  TexturePtr texture(new Texture(Kind::Coverage, width, height));
  texture->coverage_.resize(static_cast<std::size_t>(width) * height);
  return texture;
}

TexturePtr Texture::Target(int width, int height) {
  return TexturePtr(
      new Texture(Kind::Target, std::clamp(width, 1, kLongestSide), std::clamp(height, 1, kLongestSide)));
}

void Texture::WriteCoverage(int x, int y, int width, std::span<const std::uint8_t> rows) {
  if (width <= 0) return;
  const int height = static_cast<int>(rows.size()) / width;
  if (kind_ != Kind::Coverage || x < 0 || y < 0 || x + width > width_ || y + height > height_) {
    throw std::out_of_range("a block of coverage lies outside its texture");
  }
  for (int row = 0; row < height; ++row) {
    std::copy_n(&rows[row * width], width, &coverage_[(y + height - 1 - row) * width_ + x]);
  }
  changedRowsBegin_ = changedRowsBegin_ == changedRowsEnd_ ? y : std::min(changedRowsBegin_, y);
  changedRowsEnd_ = std::max(changedRowsEnd_, y + height);
}

}  // namespace lanefall::inline engine
