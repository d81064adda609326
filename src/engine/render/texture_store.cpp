/*
 * Keeps one OpenGL texture for each Texture in use, made when it is first bound or drawn into.
 * Bind and DrawInto both go through CopyOf, which finds or creates the copy and leaves it bound,
 * and the later steps act on whatever is bound. After the first upload, a coverage texture sends
 * just its changed rows. Copies hold their textures weakly, so they never prolong a texture's
 * life, and Sweep frees those left over.
 */
#include "engine/render/texture_store.h"

#include <utility>

#include <GLES3/gl3.h>

namespace lanefall::inline engine {
namespace {

void SetWrap(TextureWrap wrap) {
  const GLint mode = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
}

}  // namespace

TextureStore::~TextureStore() {
  for (const auto& [texture, copy] : copies_) Free(copy);
}

void TextureStore::Sweep() {
  // Entries are keyed by address, which a later texture may be given again; an entry left behind
  // would pass for that texture's copy.
  std::erase_if(copies_, [](const auto& entry) {
    const bool ended = entry.second.owner.expired();
    if (ended) Free(entry.second);
    return ended;
  });
}

void TextureStore::Bind(const TexturePtr& texture, int unit) {
  if (!texture) return Bind(white_, unit);
  // The unit has to be chosen first, because CopyOf binds to the active one.
  glActiveTexture(GL_TEXTURE0 + unit);
  Copy& copy = CopyOf(texture);
  if (copy.wrap != texture->wrap) SetWrap(copy.wrap = texture->wrap);
  // Changes nothing for pictures and targets: WriteCoverage refuses them, so their range of
  // changed rows stays empty.
  UploadChangedRows(*texture);
}

void TextureStore::DrawInto(const TexturePtr& target) {
  Copy& copy = CopyOf(target);
  if (copy.framebuffer) return glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);

  // Reached once for each target. CopyOf has already given its texture storage, with no pixels in
  // it, so it can be attached; later calls find the framebuffer and just bind it.
  glGenRenderbuffers(1, &copy.stencil);
  glBindRenderbuffer(GL_RENDERBUFFER, copy.stencil);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, target->Width(), target->Height());
  glGenFramebuffers(1, &copy.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.texture, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, copy.stencil);
}

TextureStore::Copy& TextureStore::CopyOf(const TexturePtr& texture) {
  const auto [entry, isNew] = copies_.try_emplace(texture.get());
  Copy& copy = entry->second;
  if (isNew) glGenTextures(1, &copy.texture);
  glBindTexture(GL_TEXTURE_2D, copy.texture);
  if (isNew) {
    copy.owner = texture;
    SetWrap(copy.wrap);
    Upload(*texture);
  }
  return copy;
}

void TextureStore::Upload(Texture& texture) {
  // Rows are packed without padding. At OpenGL's default alignment of 4, a coverage row 5 bytes
  // wide would be read as 8.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (texture.kind_ == Texture::Kind::Coverage) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.width_, texture.height_, 0, GL_RED, GL_UNSIGNED_BYTE,
                 texture.coverage_.data());
    // The single byte stands in for all four channels: 200 reads as (200, 200, 200, 200), which is
    // white with its alpha multiplied in.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
    // The whole texture has just been sent, so the UploadChangedRows that follows in Bind has
    // nothing left to do.
    texture.changedRowsBegin_ = texture.changedRowsEnd_ = 0;
  } else {
    const Picture picture = texture.TakePicture();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width_, texture.height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.Empty() ? nullptr : picture.Pixels().data());
  }
  const bool mipmaps = texture.mipmaps && texture.kind_ == Texture::Kind::Picture &&
                       std::max(texture.width_, texture.height_) > 1;
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  // Must be set even without mipmaps, since OpenGL's default filter expects them and the texture
  // would count as incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void TextureStore::UploadChangedRows(Texture& texture) {
  const int first = std::exchange(texture.changedRowsBegin_, 0);
  const int count = std::exchange(texture.changedRowsEnd_, 0) - first;
  if (count <= 0) return;
  // Whole rows are sent, even for a narrow block, so the source is one unbroken run of bytes. The
  // range 10 to 35 sends 25 rows starting at byte 10 * width.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, texture.width_, count, GL_RED, GL_UNSIGNED_BYTE,
                  &texture.coverage_[static_cast<std::size_t>(first) * texture.width_]);
}

void TextureStore::Free(const Copy& copy) {
  // OpenGL ignores the name 0, so copies that were never drawn into need no case of their own.
  glDeleteFramebuffers(1, &copy.framebuffer);
  glDeleteRenderbuffers(1, &copy.stencil);
  glDeleteTextures(1, &copy.texture);
}

}  // namespace lanefall::inline engine
