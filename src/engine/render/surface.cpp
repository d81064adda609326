/*
 * Starts SDL's video, makes a visible or hidden window with an OpenGL ES 3 context, and hands draw
 * lists to a Renderer that lives on that context. Both factories run the constructor and then
 * Open, which creates window, context and renderer in that order; the destructor takes them down
 * in reverse. Present draws into the rectangle that ScreenInWindow computes, and the pointer
 * conversions subtract its corner, so a touch lands on what was drawn there. Hidden drawing goes
 * to a texture instead, which is kept between calls.
 */
#include "engine/render/surface.h"

#include <cstdlib>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include "engine/render/renderer.h"

namespace lanefall::inline engine {
namespace {

constexpr const char* kOffscreenDriver = "offscreen";
constexpr const char* kNoDisplay = "there is no display to open a window on";
constexpr Vec2 kPhoneSize{540, 960};
// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.92f;
constexpr int kSmallestSide = 180;
constexpr float kWidestShape = 3.0f / 4;

Vec2 FittedToDisplay() {
  SDL_Rect display;
  if (SDL_GetDisplayUsableBounds(0, &display) != 0) return kPhoneSize;
  // The smaller ratio decides, so that both sides fit. A usable area of 1920 by 1080 gives ratios
  // of 3.56 and 1.125, and thus a window of about 559 by 994.
  return kPhoneSize * kShareOfDisplay * std::min(display.w / kPhoneSize.x, display.h / kPhoneSize.y);
}

// With no display SDL settles, unasked, for a driver that shows nothing.
bool FellBackToNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* wanted = std::getenv("SDL_VIDEODRIVER");
  // A silent driver that the environment names by itself was asked for, and does not count as a
  // fallback.
  return (driver == kOffscreenDriver || driver == "dummy") && !(wanted && driver == wanted);
}

void AskForEs3() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(bits, 8);
  }
}

}  // namespace

Surface::Surface(const char* driver) {
  // The hint matters while SDL picks its driver, so it is withdrawn right after, whether or not
  // the start succeeded.
  if (driver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (driver) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  // A constructor that throws gets no destructor call, so SDL_QuitSubSystem is not run for a start
  // that failed.
  if (!started) throw SurfaceError(fmt::format("{} ({})", kNoDisplay, SDL_GetError()));
}

Surface::~Surface() {
  // The renderer's OpenGL objects can be deleted only while their context still exists, so it goes
  // before the context, and the context before its window.
  renderer_.reset();
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<Surface> Surface::OpenWindow(const std::string& title, Vec2 size) {
  // Without its folder Wayland cannot work, and would say so in a line of its own.
  if (!std::getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen");
  std::unique_ptr<Surface> surface(new Surface(nullptr));
  // Throwing here destroys `surface`, which also stops the video subsystem again.
  if (FellBackToNoDisplay()) throw SurfaceError(kNoDisplay);
  surface->Open(title, size.x > 0 && size.y > 0 ? size : FittedToDisplay(),
                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_SetWindowMinimumSize(surface->window_, kSmallestSide, kSmallestSide);
  SDL_GL_SetSwapInterval(1);
  return surface;
}

std::unique_ptr<Surface> Surface::OpenOffscreen() {
  // An interrupt is to end a program that has no window, not to wait in a queue that nobody reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  std::unique_ptr<Surface> surface(new Surface(kOffscreenDriver));
  surface->Open("", {1, 1}, SDL_WINDOW_HIDDEN);
  return surface;
}

void Surface::Open(const std::string& title, Vec2 size, unsigned flags) {
  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before either.
  AskForEs3();
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             static_cast<int>(size.x), static_cast<int>(size.y), flags | SDL_WINDOW_OPENGL);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  // The context also stays null when there is no window, so this one check covers both failures.
  if (!context_) throw SurfaceError(fmt::format("OpenGL ES 3 is not available ({})", SDL_GetError()));
  renderer_ = std::make_unique<Renderer>();
}

Vec2 Surface::WindowPixels() const {
  glm::ivec2 size{};
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

Vec2 Surface::PixelSize() const {
  const Vec2 window = WindowPixels();
  // A window of 1920 by 1080 gets a screen of 810 by 1080, since 1080 * 3 / 4 = 810. One of 540 by
  // 960 is narrower than its limit of 720 and is used whole.
  return {std::min(window.x, std::round(window.y * kWidestShape)), window.y};
}

Rect Surface::ScreenInWindow() const {
  // Rounded down so that the screen starts on a whole pixel: (1920 - 810) / 2 = 555.
  const Vec2 size = PixelSize(), corner{std::floor((WindowPixels().x - size.x) / 2), 0};
  return {corner, corner + size};
}

Vec2 Surface::ToWorld(Vec2 windowPoint) const {
  glm::ivec2 size{1, 1};
  SDL_GetWindowSize(window_, &size.x, &size.y);
  // Mouse positions come in window units, which differ from pixels on a dense display; dividing by
  // the window's size in the same units gives fractions that hold for both.
  return TouchToWorld(windowPoint / Vec2(size));
}

Vec2 Surface::TouchToWorld(Vec2 fractions) const {
  // SDL counts y from the top and the world from the bottom, hence the flip. The middle of a 1920
  // by 1080 window, (0.5, 0.5), becomes (960, 540) less the corner (555, 0), which is (405, 540),
  // the middle of the screen. A point beside the screen gives an x below zero or beyond its width.
  return Vec2(fractions.x, 1 - fractions.y) * WindowPixels() - ScreenInWindow().min;
}

void Surface::Present(const DrawList& list) {
  renderer_->Draw(list, nullptr, ScreenInWindow());
  SDL_GL_SwapWindow(window_);
}

void Surface::DrawHidden(const DrawList& list) {
  const glm::ivec2 size(list.ScreenSize());
  if (!hiddenScreen_ || hiddenScreen_->Size() != Vec2(size)) hiddenScreen_ = Texture::Target(size.x, size.y);
  renderer_->Draw(list, hiddenScreen_, {{}, hiddenScreen_->Size()});
  glFinish();
}

Picture Surface::Capture(const DrawList& list) {
  // ReadBack returns what the last Draw left, so nothing may be drawn between these two calls.
  DrawHidden(list);
  return renderer_->ReadBack(hiddenScreen_->Size());
}

}  // namespace lanefall::inline engine
