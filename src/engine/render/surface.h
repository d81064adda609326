#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/base/math.h"
#include "engine/render/texture.h"

struct SDL_Window;

namespace lanefall::inline engine {

class DrawList;
class Renderer;

// There is no display, or no OpenGL ES 3 on it. The message is one line, fit to show as it is.
struct SurfaceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Somewhere to draw: a window, or a context with no window. It starts SDL's video and stops it again; the
// host reads SDL's events itself. Only one exists at a time, and it may outlive an engine.
class Surface {
 public:
  // A resizable window. With a size of zero it is upright and fitted to the display. Throws SurfaceError.
  static std::unique_ptr<Surface> OpenWindow(const std::string& title, Vec2 size = {});
  // Needs no display, and can only `Capture`. Throws SurfaceError.
  static std::unique_ptr<Surface> OpenOffscreen();
  ~Surface();

  // What the engine's screen size should be. A window that is wider than an upright tablet shows the screen
  // in its middle.
  Vec2 PixelSize() const;
  // A position of SDL's mouse events as a point of the world.
  Vec2 ToWorld(Vec2 windowPoint) const;
  // The same for its touch events, which measure in fractions of the window.
  Vec2 TouchToWorld(Vec2 fractions) const;
  SDL_Window* Handle() const { return window_; }

  // Draws the list into the window and shows it, in step with the display where that is possible.
  void Present(const DrawList& list);
  // Draws the list out of sight, at its own screen size, and waits until it is done.
  void DrawHidden(const DrawList& list);
  // The same, and reads the picture back.
  Picture Capture(const DrawList& list);

 private:
  // `driver` is one of SDL's, or null for its own choice.
  explicit Surface(const char* driver);
  void Open(const std::string& title, Vec2 size, unsigned flags);
  Vec2 WindowPixels() const;
  Rect ScreenInWindow() const;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  TexturePtr hiddenScreen_;
};

}  // namespace lanefall::inline engine
