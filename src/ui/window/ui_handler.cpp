#include "ui/window/ui_handler.h"

#include "ui/window/window.h"

namespace lanefall::inline ui {

void UIHandler::AddToUpdate(IWindow& window) {
  if (std::ranges::find(updateList_, Ref(window)) == updateList_.end()) updateList_.emplace_back(window);
}

void UIHandler::Update() {
  std::erase_if(updateList_, [](const Ref<IWindow>& window) { return !window || !window->WndObject(); });
  // By index: an update may open a window that joins the list.
  for (std::size_t i = 0; i < updateList_.size(); ++i) {
    IWindow* window = updateList_[i].Get();
    const Node* node = window ? window->WndObject() : nullptr;
    if (node && node->ActiveInHierarchy()) Guarded([window] { window->Update(); });
  }
}

}  // namespace lanefall::inline ui
