/*
 * Moves pictures between files, encoded bytes and rows of four-byte pixels, with the stb libraries
 * doing the coding and scaling. Load reads a file and hands its bytes to Decode, which lets SizeOf
 * check the format and size before anything is unpacked. Save runs the other way, through one of
 * the encoders to ReplaceFile. The encoders answer an empty string when there is nothing to
 * encode, and Save turns that into a PictureError.
 */
#include "engine/render/picture.h"

#include <climits>
#include <memory>

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include "engine/storage/files.h"

namespace lanefall::inline engine {
namespace {

constexpr int kChannels = 4;
constexpr int kAlphaChannel = 3;

// Clamps, then rounds to the nearest step: 0.5 gives 128, and 1.7 gives 255.
std::uint8_t ToByte(float channel) {
  // Written so that a NaN gives 0.
  return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.0f) * 255 + 0.5f) : 0;
}

// The decoder knows other formats too, but has been hardened far less for them.
bool IsPngOrJpeg(std::string_view bytes) {
  return bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8");
}

// The encoders hand over their output in pieces, so each call adds to the string behind `text`.
void AppendTo(void* text, void* data, int size) {
  static_cast<std::string*>(text)->append(static_cast<const char*>(data), size);
}

PictureError Unreadable(std::string_view name, std::string_view why) {
  return PictureError(fmt::format("cannot read the picture {}: {}", name, why));
}

}  // namespace

Pixel Pixel::From(Color color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Picture::Picture(int width, int height, Pixel fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

std::pair<int, int> Picture::SizeOf(std::string_view bytes, std::string_view name) {
  if (!IsPngOrJpeg(bytes)) throw Unreadable(name, "it is neither PNG nor JPEG");
  if (bytes.size() > INT_MAX) throw Unreadable(name, "it is too large");
  int width = 0, height = 0;
  if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                             &width, &height, nullptr)) {
    throw Unreadable(name, "it is damaged");
  }
  if (std::max(width, height) > kLongestSide) throw Unreadable(name, "it is too large");
  return {width, height};
}

Picture Picture::Decode(std::string_view bytes, std::string_view name) {
  auto [width, height] = SizeOf(bytes, name);
  // Asking for four channels makes the result match Pixel whatever the file holds, so a JPEG gets
  // an alpha of 255. The pointer frees the memory even if making the picture below throws.
  const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                            &width, &height, nullptr, kChannels),
      stbi_image_free);
  if (!decoded) throw Unreadable(name, "it is damaged");

  Picture picture(width, height);
  std::copy_n(reinterpret_cast<const Pixel*>(decoded.get()), picture.pixels_.size(), picture.pixels_.begin());
  return picture;
}

Picture Picture::Load(const std::filesystem::path& file) {
  const std::optional<std::string> bytes = ReadFile(file);
  if (!bytes) throw PictureError(fmt::format("cannot open the picture {}", file.string()));
  return Decode(*bytes, file.string());
}

std::string Picture::EncodePng() const {
  std::string bytes;
  if (!Empty()) stbi_write_png_to_func(AppendTo, &bytes, width_, height_, kChannels, pixels_.data(), 0);
  return bytes;
}

std::string Picture::EncodeJpeg(int quality) const {
  std::string bytes;
  if (!Empty()) stbi_write_jpg_to_func(AppendTo, &bytes, width_, height_, kChannels, pixels_.data(), quality);
  return bytes;
}

void Picture::Save(const std::filesystem::path& file) const {
  const bool jpeg = file.extension() == ".jpg" || file.extension() == ".jpeg";
  const std::string bytes = jpeg ? EncodeJpeg() : EncodePng();
  // An empty picture encodes to nothing, so it ends here as a failure and ReplaceFile is not
  // called.
  if (bytes.empty() || !ReplaceFile(file, bytes)) {
    throw PictureError(fmt::format("cannot write the picture {}", file.string()));
  }
}

Picture Picture::Resized(int width, int height) const {
  Picture resized(width, height);
  if (Empty() || resized.Empty()) return resized;
  // Blends in linear light rather than in sRGB values, and weighs colours by their alpha, so that
  // clear pixels do not tint the edges.
  stbir_resize_uint8_srgb(&pixels_.front().r, width_, height_, 0, &resized.pixels_.front().r, width, height,
                          0, kChannels, kAlphaChannel, 0);
  return resized;
}

void Picture::FlipVertically() {
  // A picture of some height but no width has no pixel for At to refer to.
  if (Empty()) return;
  // Swaps rows from the outside in: of 5 rows, 0 and 4, then 1 and 3, while 2 stays.
  for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(&At(0, top), &At(0, top) + width_, &At(0, bottom));
  }
}

}  // namespace lanefall::inline engine
