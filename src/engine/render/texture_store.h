#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/texture.h"

namespace lanefall::inline engine {

// The graphics chip's copies of the textures. Needs a current context for all its life.
class TextureStore {
 public:
  TextureStore() = default;
  TextureStore(const TextureStore&) = delete;
  TextureStore& operator=(const TextureStore&) = delete;
  ~TextureStore();

  // Frees the copies of textures that have ended. Call it before each frame.
  void Sweep();
  // Brings the copy up to date and binds it to a texture unit; null binds plain white.
  void Bind(const TexturePtr& texture, int unit);
  // Has drawing go into a target texture, which gets a stencil buffer.
  void DrawInto(const TexturePtr& target);

 private:
  struct Copy {
    std::weak_ptr<Texture> owner;
    unsigned texture = 0;
    unsigned framebuffer = 0;
    unsigned stencil = 0;
    TextureWrap wrap = TextureWrap::Clamp;
  };

  // Leaves the copy bound.
  Copy& CopyOf(const TexturePtr& texture);
  static void Upload(Texture& texture);
  static void UploadChangedRows(Texture& texture);
  static void Free(const Copy& copy);

  std::unordered_map<const Texture*, Copy> copies_;
  TexturePtr white_ = Texture::FromPicture(Picture(1, 1, Pixel::From(kWhite)));
};

}  // namespace lanefall::inline engine
