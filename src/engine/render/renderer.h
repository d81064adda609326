#pragma once

#include <list>

#include "engine/render/draw_list.h"
#include "engine/render/program.h"
#include "engine/render/texture_store.h"

namespace lanefall::inline engine {

// Submits draw lists to OpenGL ES 3. A `Surface` owns it, and keeps a context current for it.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  // What the list meant for the screen goes into `screen`, or into the window when that is null. It is
  // stretched over `area`, which is in pixels.
  void Draw(const DrawList& list, const TexturePtr& screen, const Rect& area);
  // What the last `Draw` left on its screen, made opaque.
  Picture ReadBack(Vec2 pixels) const;

 private:
  void UploadGeometry(const DrawList& list);
  void Clear(const TexturePtr& target, Color color);
  void DrawInto(const TexturePtr& target);
  void DrawPass(const DrawList& list, const DrawList::Pass& pass, const Rect& area);
  const Program& ProgramFor(const DrawList::State& state);

  TextureStore textures_;
  Program plain_;
  Program untextured_;
  Program mask_;
  std::list<Program> programs_;
  unsigned vertexArray_ = 0;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
};

}  // namespace lanefall::inline engine
