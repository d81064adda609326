/*
 * Runs the game in an SDL window. Each turn of the loop hands all waiting events to the input or
 * the engine, runs one frame with the time since the last, shows it unless the engine is paused,
 * and sleeps until the next is due. Mouse and touch both become numbered fingers in world
 * coordinates, so the game sees one kind of pointer. A quit event only sets a flag, which ends the
 * loop after the current frame.
 */
#include "app/desktop.h"

#include <chrono>
#include <thread>

#include <SDL.h>

#include "app/game.h"
#include "engine/audio/audio.h"
#include "engine/render/draw_list.h"
#include "engine/render/surface.h"
#include "engine/toolkit/input.h"

namespace lanefall::inline app {
namespace {

using SteadyClock = std::chrono::steady_clock;
using SecondsSpan = std::chrono::duration<double>;

// Touches are numbered from 0.
constexpr int kMouseFinger = -1;

Vec2 MousePoint(const Surface& surface) {
  int x = 0, y = 0;
  SDL_GetMouseState(&x, &y);
  return surface.ToWorld(Vec2(x, y));
}

// `Report` passes four kinds of event here. Once the wheel and motion are ruled out, a button
// event is left, so `event.button` is the member to read.
void ReportMouse(const SDL_Event& event, const Surface& surface) {
  Input& input = Shared<Input>();
  if (event.type == SDL_MOUSEWHEEL) {
    input.Wheel(MousePoint(surface), {event.wheel.preciseX, event.wheel.preciseY});
  } else if (event.type == SDL_MOUSEMOTION) {
    // A finger exists only while it is down, so motion without the left button held is not
    // reported.
    if (event.motion.state & SDL_BUTTON_LMASK) {
      input.FingerMove(kMouseFinger, surface.ToWorld(Vec2(event.motion.x, event.motion.y)));
    }
  } else if (event.button.button == SDL_BUTTON_LEFT) {
    if (event.type == SDL_MOUSEBUTTONUP) return input.FingerUp(kMouseFinger);
    input.FingerDown(kMouseFinger, surface.ToWorld(Vec2(event.button.x, event.button.y)));
  }
}

void ReportTouch(const SDL_TouchFingerEvent& touch, const Surface& surface) {
  Input& input = Shared<Input>();
  // Keeps the low 31 bits of SDL's 64-bit id, so the number is never negative and cannot meet
  // `kMouseFinger`: an id of -1 would become 2147483647.
  const int id = static_cast<int>(touch.fingerId & std::numeric_limits<int>::max());
  // SDL gives touches as shares of the window, from 0 to 1, and not in its pixels as for the
  // mouse, hence the other conversion.
  const Vec2 point = surface.TouchToWorld({touch.x, touch.y});
  if (touch.type == SDL_FINGERDOWN) input.FingerDown(id, point);
  if (touch.type == SDL_FINGERMOTION) input.FingerMove(id, point);
  if (touch.type == SDL_FINGERUP) input.FingerUp(id);
}

void ReportWindowChange(const SDL_WindowEvent& change) {
  Engine& engine = Engine::Current();
  switch (change.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Which lifts every finger.
      return engine.SetFocused(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return engine.SetFocused(true);
    case SDL_WINDOWEVENT_MINIMIZED:
      return engine.SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    // A minimized window may come back maximized, so this ends the pause too.
    case SDL_WINDOWEVENT_MAXIMIZED:
      return engine.SetPaused(false);
  }
}

void Report(const SDL_Event& event, const Surface& surface) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
      return ReportMouse(event, surface);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return ReportTouch(event.tfinger, surface);
    case SDL_KEYDOWN:
      return Shared<Input>().PressKey(SDL_GetKeyName(event.key.keysym.sym));
    case SDL_TEXTINPUT:
      return Shared<Input>().TypeText(event.text.text);
    case SDL_WINDOWEVENT:
      return ReportWindowChange(event.window);
    case SDL_QUIT:
      Engine::Current().quitRequested = true;
  }
}

}  // namespace

void PlayOnDesktop(const Settings& settings) {
  // A touch must not come a second time as a click, and the click that focuses the window counts.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  const Vec2 wanted = settings.screen ? Vec2(settings.screen->width, settings.screen->height) : Vec2(0);
  const std::unique_ptr<Surface> surface = Surface::OpenWindow("Lanefall", wanted);

  // The window comes first because the game needs its size in pixels, and the engine can be
  // fetched only once the game has made it. Locals go in reverse order, so the game ends before
  // its window.
  Game game(settings, surface->PixelSize());
  Engine& engine = Engine::Current();
  if (auto device = OpenSoundDevice()) Shared<Audio>().SetOutput(std::move(device));

  for (SteadyClock::time_point last = SteadyClock::now(); !engine.quitRequested;) {
    for (SDL_Event event; SDL_PollEvent(&event);) Report(event, *surface);
    engine.SetScreenSize(surface->PixelSize());

    const SteadyClock::time_point now = SteadyClock::now();
    // `exchange` returns the previous start and stores this one, so a frame is given the full time
    // between two starts, sleep included.
    game.RunFrame(SecondsSpan(now - std::exchange(last, now)).count());
    // A paused engine still gets its frames, and with them the events that can resume it; only the
    // drawing is left out.
    if (!engine.Paused()) surface->Present(Shared<DrawList>());
    // Counted from the frame's start, not its end: at 30 frames a second, a frame that took 10 ms
    // sleeps about 23 ms, and one that took 40 ms does not sleep.
    std::this_thread::sleep_until(now + SecondsSpan(1.0 / engine.targetFrameRate));
  }
}

}  // namespace lanefall::inline app
