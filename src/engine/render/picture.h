#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace lanefall::inline engine {

// A colour in bytes.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  static Pixel From(Color color);
  bool operator==(const Pixel&) const = default;
};

// A picture that cannot be read or written. The message names the file.
struct PictureError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Pixels in memory: rows from the top down, the alpha not multiplied in. Any thread may work on one.
class Picture {
 public:
  // A file that claims a longer side is refused before any memory is set aside for it.
  static constexpr int kLongestSide = 12000;

  Picture() = default;
  Picture(int width, int height, Pixel fill = {});

  // Both read PNG and JPEG and throw PictureError; `name` is what the error calls the bytes.
  static Picture Decode(std::string_view bytes, std::string_view name);
  static Picture Load(const std::filesystem::path& file);
  // The width and height alone, from the file's header.
  static std::pair<int, int> SizeOf(std::string_view bytes, std::string_view name);

  std::string EncodePng() const;
  std::string EncodeJpeg(int quality = 88) const;
  // JPEG for ".jpg" and ".jpeg", else PNG. Throws PictureError.
  void Save(const std::filesystem::path& file) const;

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return pixels_.empty(); }

  Pixel& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  Pixel At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  std::span<Pixel> Pixels() { return pixels_; }
  std::span<const Pixel> Pixels() const { return pixels_; }

  Picture Resized(int width, int height) const;
  void FlipVertically();

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace lanefall::inline engine
