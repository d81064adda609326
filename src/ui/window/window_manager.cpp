/*
 * Owns the adopted windows and lists the open ones from back to front. A window counts as open
 * while its node exists. The list is rebuilt lazily: a change sets the dirty flag, and the next
 * read sorts. Closed windows stay in memory until the draw phase frees them. Queries give an empty
 * result while there is no store.
 */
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
  // Points into `windows`. An entry may have lost its node since the last sort, so readers test
  // for that.
  std::vector<IWindow*> allOpenWindow;
  bool isSortingOrderDirty = false;

 private:
  void FreeClosed() {
    // Runs from the back, so erasing one leaves the indices still to come unchanged, and a window
    // added by a destructor lands behind them.
    for (std::size_t i = windows.size(); i-- > 0;) {
      if (windows[i]->WndObject()) continue;
      std::erase(allOpenWindow, windows[i].get());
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
  // Compared from left to right: (Popup, 0, 0) sorts in front of (Main, 3, 7).
  return std::tuple(window->CanvasLayer(), (inSafeArea ? *node.Parent() : node).SiblingIndex(),
                    node.SiblingIndex());
}

}  // namespace

IWindow* WindowManager::ActiveWindow() {
  const auto& open = AllOpenWindow();
  // The list runs from back to front, so the search starts at its end.
  const auto top =
      std::find_if(open.rbegin(), open.rend(), [](const IWindow* window) { return window->Visible(); });
  return top == open.rend() ? nullptr : *top;
}

std::vector<IWindow*> WindowManager::AllWindows() {
  // A copy, so that a caller may open or close windows while going through it.
  std::vector<IWindow*> open;
  for (IWindow* window : AllOpenWindow()) {
    if (window->WndObject()) open.push_back(window);
  }
  return open;
}

const std::vector<IWindow*>& WindowManager::AllOpenWindow() {
  // The method returns a reference, so the empty result has to outlive the call.
  static const std::vector<IWindow*> kNone;
  if (!FindShared<WindowStore>()) return kNone;
  if (IsSortingOrderDirty()) Sort();
  return Shared<WindowStore>().allOpenWindow;
}

bool WindowManager::IsSortingOrderDirty() {
  const WindowStore* store = FindShared<WindowStore>();
  return store && store->isSortingOrderDirty;
}

void WindowManager::SetSortingOrderDirty() {
  if (WindowStore* store = FindShared<WindowStore>()) store->isSortingOrderDirty = true;
}

void WindowManager::Sort() {
  WindowStore* store = FindShared<WindowStore>();
  if (!store) return;
  store->allOpenWindow.clear();
  for (const auto& window : store->windows) {
    if (window->WndObject()) store->allOpenWindow.push_back(window.get());
  }
  std::ranges::sort(store->allOpenWindow, {}, Depth);
  store->isSortingOrderDirty = false;
}

void WindowManager::CloseAll(std::initializer_list<const IWindow*> except) {
  // Closing only destroys the node, so the copied pointers stay good throughout the loop.
  for (IWindow* window : AllWindows()) {
    if (std::ranges::find(except, window) == except.end()) window->Close();
  }
}

IWindow* WindowManager::FindOpen(const std::type_info& type) {
  for (const auto& owned : Windows()) {
    IWindow& window = *owned;
    // Matches the exact class; an open window of a derived class is not found by its base.
    if (window.WndObject() && typeid(window) == type) return &window;
  }
  return nullptr;
}

IWindow& WindowManager::Adopt(std::unique_ptr<IWindow> window) {
  // The reference stays good when the vector grows, since only the owning pointers move.
  return *Shared<WindowStore>().windows.emplace_back(std::move(window));
}

}  // namespace lanefall::inline ui
