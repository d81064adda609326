#pragma once

#include <memory>
#include <vector>

#include "engine/base/registry.h"
#include "engine/toolkit/axis.h"
#include "ui/item/ui_item.h"

namespace lanefall::inline engine {
class LayoutGroup;
class ScrollView;
}  // namespace lanefall::inline engine

namespace lanefall::inline ui {

enum class eUIScrollViewStyle { horizontal, vertical, grid };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// The base of a `UIScrollView`'s elements.
class UIScrollViewItem : public UIItem {
 public:
  bool IsLayoutElement() const override { return true; }
};

// The part of `UIScrollView` that does not depend on its elements' class.
class UIScrollViewBase : public UIItem {
 public:
  std::string PrefabName() const override { return "UIScrollView"; }
  bool IsWaitingRequestReturn() const override;

  int ItemCount() const { return static_cast<int>(items_.size()); }
  // -1 for an item that is not in the list.
  int IndexOf(const UIItem& item) const;

  // Also destroys the children of the list that were never elements.
  void Clear();
  void RemoveAt(int pos) { RemoveRange(pos, 0, 1); }
  // From `pos + offset`; a count of 0 reaches the end.
  void RemoveRange(int pos, int offset = 0, int count = 0);
  void RemoveRange(const UIItem& start, int offset = 0, int count = 0);
  // Both answer whether there was such an element. The name's case does not matter.
  bool Remove(const UIItem& item);
  bool Remove(std::string_view name);

  // Glides to a normalized position.
  void Roll(float pos, float duration, std::function<void()> onComplete = {});
  // Between the two, the list keeps its size.
  void BeginUpdate() { SetFitting(false); }
  void EndUpdate() { SetFitting(true); }

  void SetAnchoredPos(Vec2 position);
  void SetElementSize(Vec2 size);
  void SetElementSpacing(Vec2 space);
  void SetPadding(Padding padding);
  void SetConstraint(GridConstraint constraint, int count);

  eUIScrollViewStyle Style() const { return style_; }
  ScrollView* ScrollRect() const { return scrollRect_.Get(); }
  Node* ItemList() const { return list_.Get(); }

  // The elements go by their names and have no places: a new one replaces its namesake.
  bool bUseKey = false;

 protected:
  explicit UIScrollViewBase(eUIScrollViewStyle style) : style_(style) {}
  void Initialize() override;

  // Null, with the item's node destroyed, when the view has no list.
  UIItem* Append(std::unique_ptr<UIItem> item, std::any data);
  UIItem* FindItem(std::string_view name) const;

  std::vector<std::unique_ptr<UIItem>> items_;

 private:
  void SetUpLayout();
  int PlaceOf(const UIItem& item) const;
  void Erase(int first, int count);
  void SetFitting(bool on);
  template <class Layout>
  Layout* LayoutAs() const;

  eUIScrollViewStyle style_;
  Ref<ScrollView> scrollRect_;
  Ref<Node> list_;
  Vec2 elementSize_{};
  // One of them may be the caller that removed itself, so they last until the next removal.
  std::vector<std::unique_ptr<UIItem>> removed_;
};

// A short list with one item of class T for each entry; a long one is a `RecyclingList`. Its node holds a
// scroll view "ScrollRect" whose content is "ItemsList".
template <class T>
class UIScrollView final : public UIScrollViewBase {
 public:
  explicit UIScrollView(Node* parent, eUIScrollViewStyle style = eUIScrollViewStyle::vertical)
      : UIScrollViewBase(style) {
    CreateItem(parent);
  }
  UIScrollView(Node& existing, Node* parent) : UIScrollViewBase(eUIScrollViewStyle::vertical) {
    SetObject(&existing, parent);
  }

  // An item that has its node already.
  T* AddItem(std::unique_ptr<T> item, std::any data) {
    return static_cast<T*>(Append(std::move(item), std::move(data)));
  }
  // A new item from T's template.
  T* AddItem(std::any data, std::string name = {}) {
    auto item = std::make_unique<T>();
    item->CreateItem(ItemList());
    item->SetName(std::move(name));
    return AddItem(std::move(item), std::move(data));
  }
  // A new item around a node that exists.
  T* AddItem(std::any data, Node& existing, std::string_view name = {}) {
    auto item = std::make_unique<T>();
    item->SetObject(&existing, ItemList(), name);
    return AddItem(std::move(item), std::move(data));
  }
  // A new item that its constructor builds from these arguments.
  template <class... Args>
  T* EmplaceItem(std::any data, Args&&... args) {
    return AddItem(std::make_unique<T>(std::forward<Args>(args)...), std::move(data));
  }
  // With `findExistObject`, an entry takes the list's child at its index if that is named after T, and gets
  // no item, but a null, if it is named otherwise.
  template <class Entries>
  std::vector<T*> AddItems(const Entries& entries, bool findExistObject = false) {
    const std::size_t existing = findExistObject && ItemList() ? ItemList()->Children().size() : 0;
    std::vector<T*> added;
    for (const auto& entry : entries) {
      if (added.size() >= existing) {
        added.push_back(AddItem(entry));
        continue;
      }
      Node& child = *ItemList()->Children()[added.size()];
      added.push_back(Control(TypeName(typeid(T)), &child) == &child ? AddItem(entry, child) : nullptr);
    }
    return added;
  }

  std::vector<T*> Items() const {
    std::vector<T*> all;
    for (const auto& item : items_) all.push_back(static_cast<T*>(item.get()));
    return all;
  }
  T& At(int index) const { return static_cast<T&>(*items_.at(index)); }
  T* GetItem(std::string_view name) const { return static_cast<T*>(FindItem(name)); }
};

}  // namespace lanefall::inline ui
