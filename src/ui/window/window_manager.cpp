#include "ui/window/window_manager.h"

#include "engine/engine.h"
#include "ui/window/window.h"

namespace lanefall::inline ui {
namespace {

class WindowStore : public Object {
 public:
  WindowStore() {
    Engine::Current().On(FramePhase::Draw).Bind(this, &WindowStore::FreeClosed);
    // A window's destructor may use any service, so it runs while they are all still there.
    Engine::Current().onQuit.Bind(this, [this] { std::exchange(windows, {}); });
  }

  std::vector<std::unique_ptr<IWindow>> windows;

 private:
  void FreeClosed() {
    for (std::size_t i = windows.size(); i-- > 0;) {
      if (windows[i]->WndObject()) continue;
      // Taken out first, in case its destructor asks for a window.
      const std::unique_ptr<IWindow> closed = std::move(windows[i]);
      windows.erase(windows.begin() + i);
    }
  }
};

std::span<const std::unique_ptr<IWindow>> Windows() {
  const WindowStore* store = FindShared<WindowStore>();
  if (!store) return {};
  return store->windows;
}

// Windows of one layer share a canvas. One in the safe area stands where the safe area does among the
// canvas's children.
auto Depth(const IWindow* window) {
  const Node& node = *window->WndObject();
  const bool inSafeArea = !window->WinStyle().Contains(WindowStyle::InRootLayer);
  return std::tuple(window->CanvasLayer(), (inSafeArea ? *node.Parent() : node).SiblingIndex(),
                    node.SiblingIndex());
}

}  // namespace

IWindow* WindowManager::ActiveWindow() {
  IWindow* top = nullptr;
  for (const auto& window : Windows()) {
    if (window->Visible() && (!top || Depth(window.get()) > Depth(top))) top = window.get();
  }
  return top;
}

std::vector<IWindow*> WindowManager::AllWindows() {
  std::vector<IWindow*> open;
  for (const auto& window : Windows()) {
    if (window->WndObject()) open.push_back(window.get());
  }
  std::ranges::sort(open, {}, Depth);
  return open;
}

void WindowManager::CloseAll(std::initializer_list<const IWindow*> except) {
  for (IWindow* window : AllWindows()) {
    if (std::ranges::find(except, window) == except.end()) window->Close();
  }
}

IWindow* WindowManager::FindOpen(const std::type_info& type) {
  for (const auto& owned : Windows()) {
    IWindow& window = *owned;
    if (window.WndObject() && typeid(window) == type) return &window;
  }
  return nullptr;
}

IWindow& WindowManager::Adopt(std::unique_ptr<IWindow> window) {
  return *Shared<WindowStore>().windows.emplace_back(std::move(window));
}

}  // namespace lanefall::inline ui
