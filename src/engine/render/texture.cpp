/*
 * Prepares pixels in main memory for a later upload: limited in size, with alpha multiplied in and
 * the bottom row first. FromPicture does this at once, while FromFile reads the size from the
 * header and leaves the rest to a thread, whose result TakePicture collects. Coverage textures
 * keep their bytes here instead, and WriteCoverage records which rows TextureStore still has to
 * send. None of it touches OpenGL.
 */
#include "engine/render/texture.h"

#include <future>
#include <utility>

#include "engine/base/problems.h"

namespace lanefall::inline engine {
namespace {

// Covers are also shown as thumbnails. Anything larger is a background, whose smaller copies would only
// stall the frame that first draws it.
constexpr int kLongestMipmappedSide = 1024;

// Filtering pixels that carry their alpha leaves no dark fringe around shapes.
void MultiplyAlphaIn(Picture& picture) {
  for (Pixel& pixel : picture.Pixels()) {
    if (pixel.a == 255) continue;
    // Adding 127 rounds to the nearest value instead of down: a channel of 200 at alpha 127 gives
    // 25527 / 255 = 100, where plain division would give 99.
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
  }
}

Picture FitWithin(Picture picture, int side) {
  const int longest = std::max(picture.Width(), picture.Height());
  if (longest <= side) return picture;
  // The lower limit of 1 keeps a very thin picture from vanishing: 10000 by 1 would otherwise
  // become 4096 by 0.
  return picture.Resized(std::max(1, picture.Width() * side / longest),
                         std::max(1, picture.Height() * side / longest));
}

Picture ReadyToUpload(Picture picture) {
  picture = picture.Empty() ? Picture(1, 1) : FitWithin(std::move(picture), Texture::kLongestSide);
  MultiplyAlphaIn(picture);
  picture.FlipVertically();
  return picture;
}

}  // namespace

struct Texture::Decoding {
  std::future<Picture> picture;
};

TexturePtr Texture::FromPicture(Picture picture, std::string name) {
  picture = ReadyToUpload(std::move(picture));
  TexturePtr texture(new Texture(Kind::Picture, picture.Width(), picture.Height()));
  texture->picture_ = std::move(picture);
  texture->name_ = std::move(name);
  texture->mipmaps = std::max(texture->width_, texture->height_) <= kLongestMipmappedSide;
  return texture;
}

TexturePtr Texture::FromFile(std::string bytes, std::string name) {
  const auto [width, height] = Picture::SizeOf(bytes, name);
  // A texture's size is fixed when it is made, and the header gives the size before any shrinking.
  // An oversized picture is therefore decoded here, on the calling thread, so that FromPicture can
  // take the size from the result.
  if (std::max(width, height) > kLongestSide) return FromPicture(Picture::Decode(bytes, name), name);

  TexturePtr texture(new Texture(Kind::Picture, width, height));
  texture->name_ = name;
  texture->mipmaps = std::max(width, height) <= kLongestMipmappedSide;
  texture->decoding_ = std::make_shared<Decoding>();
  // The thread owns the bytes and the name and never refers to the texture. A future from
  // std::async waits when it is destroyed, so letting go of a texture that was never drawn still
  // waits for its decoding to finish.
  texture->decoding_->picture =
      std::async(std::launch::async, [bytes = std::move(bytes), name = std::move(name)] {
        return ReadyToUpload(Picture::Decode(bytes, name));
      });
  return texture;
}

Picture Texture::TakePicture() {
  // `get` waits for the thread and rethrows what it threw. After a failure `picture_` stays empty,
  // and Upload then allocates the texture without pixels.
  if (const auto decoding = std::exchange(decoding_, nullptr))
    Guarded([&] { picture_ = decoding->picture.get(); });
  return std::exchange(picture_, {});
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
  // Also keeps the division below from dividing by zero.
  if (width <= 0) return;
  const int height = static_cast<int>(rows.size()) / width;
  if (kind_ != Kind::Coverage || x < 0 || y < 0 || x + width > width_ || y + height > height_) {
    throw std::out_of_range("a block of coverage lies outside its texture");
  }
  for (int row = 0; row < height; ++row) {
    // The input starts with the top row and the storage with the bottom one. For three rows at y =
    // 2, input row 0 goes to row 4 and input row 2 to row 2.
    std::copy_n(&rows[row * width], width, &coverage_[(y + height - 1 - row) * width_ + x]);
  }
  // Equal ends mean that nothing is waiting; the old begin is then ignored, since it would drag
  // the range down to row 0. Blocks at rows 10 to 19 and 30 to 34 merge into the range 10 to 35,
  // end excluded, and the rows between are sent along.
  changedRowsBegin_ = changedRowsBegin_ == changedRowsEnd_ ? y : std::min(changedRowsBegin_, y);
  changedRowsEnd_ = std::max(changedRowsEnd_, y + height);
}

}  // namespace lanefall::inline engine
