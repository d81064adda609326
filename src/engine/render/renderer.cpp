/*
 * Draws a finished DrawList with OpenGL. Draw uploads the vertices and indices, clears the target
 * textures and draws their passes, then clears the screen and draws the rest. DrawPass goes
 * through a pass batch by batch and sets the program, texture, scissor and stencil for each. The
 * constructor leaves the vertex array and both buffers bound, and the uploads and draw calls rely
 * on that.
 */
#include "engine/render/renderer.h"

#include <cstddef>

#include <GLES3/gl3.h>

namespace lanefall::inline engine {
namespace {

using PackedVertex = DrawList::PackedVertex;
using StencilUse = DrawList::StencilUse;

constexpr const char* kPlainSource = "void main() { result = texture(_MainTex, uv) * color; }";
constexpr const char* kUntexturedSource = "void main() { result = color; }";
// A discarded pixel skips the stencil step, so only the parts at least half opaque change the
// count.
constexpr const char* kMaskSource =
    "void main() { if (texture(_MainTex, uv).a < 0.5) discard; result = color; }";

const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void DescribeAttribute(GLuint attribute, GLint count, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(PackedVertex), BufferOffset(offset));
}

void SetClip(const Rect& clip, Vec2 scale, Vec2 origin) {
  // Rounds the edges, not the size, so that clips which share an edge meet without a gap. At a
  // scale of 1.5, 3 to 5 becomes pixels 5 to 8.
  const glm::ivec2 min(origin + clip.min * scale + 0.5f), max(origin + clip.max * scale + 0.5f);
  glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
}

void SetStencil(StencilUse use, int depth) {
  const bool draws = use == StencilUse::Draw;
  glColorMask(draws, draws, draws, draws);
  if (draws && depth == 0) return glDisable(GL_STENCIL_TEST);
  glEnable(GL_STENCIL_TEST);
  // A Raise at depth 1 turns the 1s it covers into 2s, and a Lower at depth 2 turns them back.
  glStencilFunc(GL_EQUAL, depth, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, draws ? GL_KEEP : use == StencilUse::Raise ? GL_INCR : GL_DECR);
}

}  // namespace

Renderer::Renderer()
    : plain_({"plain", kPlainSource}, {}),
      untextured_({"untextured", kUntexturedSource}, {}),
      mask_({"mask", kMaskSource}, {}) {
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  DescribeAttribute(Program::kPosition, 2, GL_FLOAT, offsetof(PackedVertex, position));
  DescribeAttribute(Program::kUv, 2, GL_FLOAT, offsetof(PackedVertex, uv));
  DescribeAttribute(Program::kColor, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color));

  glDisable(GL_DITHER);
  glEnable(GL_BLEND);
  // The colours already contain their alpha. Over 0.5, a colour of 0.2 gives 0.7 with alpha 0, and
  // 0.2 with alpha 1.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Renderer::~Renderer() {
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void Renderer::Draw(const DrawList& list, const TexturePtr& screen, const Rect& area) {
  textures_.Sweep();
  UploadGeometry(list);

  // Textures come first, so that the screen shows them as they are in this frame.
  for (const DrawList::Pass& pass : list.Passes()) {
    // Cleared ahead of all drawing, so that a second pass into the same texture would not wipe the
    // first.
    if (pass.target) Clear(pass.target, pass.background);
  }
  for (const DrawList::Pass& pass : list.Passes()) {
    if (!pass.target) continue;
    DrawInto(pass.target);
    DrawPass(list, pass, {{}, pass.target->Size()});
  }
  // Also binds the screen for the passes below; a null `screen` means framebuffer 0.
  Clear(screen, list.Background().WithAlpha(1));
  for (const DrawList::Pass& pass : list.Passes()) {
    if (!pass.target) DrawPass(list, pass, area);
  }
}

Picture Renderer::ReadBack(Vec2 pixels) const {
  Picture picture(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
  // Reads whichever framebuffer is bound, bottom row first, hence the flip.
  glReadPixels(0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
  for (Pixel& pixel : picture.Pixels()) pixel.a = 255;
  picture.FlipVertically();
  return picture;
}

void Renderer::UploadGeometry(const DrawList& list) {
  glBufferData(GL_ARRAY_BUFFER, list.Vertices().size_bytes(), list.Vertices().data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.Indices().size_bytes(), list.Indices().data(), GL_STREAM_DRAW);
}

void Renderer::DrawInto(const TexturePtr& target) {
  target ? textures_.DrawInto(target) : glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::Clear(const TexturePtr& target, Color color) {
  DrawInto(target);
  // A scissor or colour mask left by an earlier batch would limit the clear as well.
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  // Depth is unused, but shares its memory with the stencil, and clearing both is quicker than one.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Renderer::DrawPass(const DrawList& list, const DrawList::Pass& pass, const Rect& area) {
  const glm::ivec2 origin(area.min), size(area.max - area.min);
  glViewport(origin.x, origin.y, size.x, size.y);
  glEnable(GL_SCISSOR_TEST);
  const Program* inUse = nullptr;
  for (const auto& [state, firstIndex, indexCount] :
       list.Batches().subspan(pass.firstBatch, pass.batchCount)) {
    const Program& program = ProgramFor(state);
    if (&program != inUse) program.Use(list.ScreenSize());
    inUse = &program;
    // Set for each batch, even if the program stays, because materials that differ only in values
    // share one.
    if (state.material) program.SetProperties(*state.material, textures_);
    textures_.Bind(state.texture, 0);
    // The viewport scales vertices but not the scissor. With a list 800 wide in an area 400 wide
    // that starts at 10, a clip from 100 to 300 becomes 60 to 160.
    SetClip(state.clip, Vec2(size) / list.ScreenSize(), origin);
    SetStencil(state.stencil, state.maskDepth);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, BufferOffset(firstIndex * sizeof(GLuint)));
  }
}

const Program& Renderer::ProgramFor(const DrawList::State& state) {
  if (!state.material) {
    if (!state.texture) return untextured_;
    // Lowering needs no test of the texture: the count already picks out the pixels that were
    // raised.
    return state.stencil == StencilUse::Raise ? mask_ : plain_;
  }
  const Material& material = *state.material;
  auto found =
      std::ranges::find_if(programs_, [&](const Program& program) { return program.IsFor(material); });
  if (found == programs_.end()) found = programs_.emplace(found, *material.GetShader(), material.Keywords());
  // A broken program stays in the list, so it is compiled and reported once, and the plain one
  // draws in its place.
  return found->Usable() ? *found : plain_;
}

}  // namespace lanefall::inline engine
