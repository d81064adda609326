#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/picture.h"

namespace lanefall::inline engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

enum class TextureWrap { Clamp, Repeat };

// A picture as the renderer reads it, with uv (0, 0) at its bottom left corner.
//
// Making one needs no graphics context, and any thread may do it. The renderer uploads the pixels when it
// first draws them and then lets them go, so a texture is only ever shown on one surface.
class Texture {
 public:
  // A larger picture is scaled down to this, which the graphics chip of any phone can hold.
  static constexpr int kLongestSide = 4096;

  enum class Kind {
    Picture,
    Coverage,  // one byte a pixel, drawn as white of that alpha; `WriteCoverage` changes it
    Target,    // what a draw list has drawn into it
  };

  static TexturePtr FromPicture(Picture picture, std::string name = {});
  // From a PNG or JPEG file, which is decoded on a thread of its own; the first drawing waits for that.
  // Throws PictureError for a bad header, and damage further on is a problem when it is drawn.
  static TexturePtr FromFile(std::string bytes, std::string name);
  static TexturePtr Coverage(int width, int height);
  static TexturePtr Target(int width, int height);

  const std::string& Name() const { return name_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  Vec2 Size() const { return Vec2(width_, height_); }

  // Copies `rows`, the top one first, to the block whose bottom left pixel is (x, y).
  void WriteCoverage(int x, int y, int width, std::span<const std::uint8_t> rows);

  TextureWrap wrap = TextureWrap::Clamp;
  // Keeps a picture smooth when it is shown much smaller than it is. Read when it is first drawn.
  bool mipmaps = false;

 private:
  friend class TextureStore;

  Texture(Kind kind, int width, int height) : kind_(kind), width_(width), height_(height) {}

  // Hands the pixels over, once.
  Picture TakePicture();

  Kind kind_;
  int width_;
  int height_;
  std::string name_;
  // Both with the bottom row first; the picture has its alpha multiplied in.
  Picture picture_;
  struct Decoding;
  std::shared_ptr<Decoding> decoding_;
  std::vector<std::uint8_t> coverage_;
  int changedRowsBegin_ = 0;
  int changedRowsEnd_ = 0;
};

}  // namespace lanefall::inline engine
