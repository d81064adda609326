#pragma once

#include <initializer_list>
#include <memory>
#include <typeinfo>
#include <vector>

namespace lanefall::inline ui {

class IWindow;

// Owns the windows and knows their order: by layer, then as they stand in the layer's tree.
class WindowManager {
 public:
  // The topmost visible window, or null.
  static IWindow* ActiveWindow();
  // The open windows, visible or hidden, topmost last.
  static std::vector<IWindow*> AllWindows();
  // The windows as they were ordered last, topmost last; sorted again when read after the order has changed.
  static const std::vector<IWindow*>& AllOpenWindow();
  static bool IsSortingOrderDirty();
  // A window was opened, closed or moved among its siblings.
  static void SetSortingOrderDirty();
  static void Sort();

  template <class T>
  static T* GetWindow() {
    return static_cast<T*>(FindOpen(typeid(T)));
  }
  template <class T>
  static void Close() {
    if (T* window = GetWindow<T>()) window->Close();
  }
  static void CloseAll(std::initializer_list<const IWindow*> except = {});
  // Closes all but T, and activates that.
  template <class T>
  static void CloseAll() {
    CloseAll({GetWindow<T>()});
    if (T* kept = GetWindow<T>()) kept->Active();
  }

 private:
  friend class IWindow;
  template <class T>
  friend class Window;

  static IWindow* FindOpen(const std::type_info& type);
  // Keeps a new window until the end of the first frame in which it is closed.
  static IWindow& Adopt(std::unique_ptr<IWindow> window);
};

}  // namespace lanefall::inline ui
