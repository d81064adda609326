/*
 * Keeps an ordered list of owned items and lays their nodes out under the "ItemsList" node of a
 * scroll view. Initialize finds that node and settles the style; Append then adds items, and the
 * removals end in Erase, which takes items out of the vector and destroys their nodes. Without a
 * list node the layout setters do nothing and Append refuses items. With `bUseKey`, items go by
 * name and removal by position is off.
 */
#include "ui/item/ui_scroll_view.h"

#include "engine/text/unicode.h"
#include "engine/toolkit/layout.h"
#include "engine/toolkit/scroll_view.h"

namespace lanefall::inline ui {

template <class Layout>
Layout* UIScrollViewBase::LayoutAs() const {
  return list_ ? list_->GetComponent<Layout>() : nullptr;
}

void UIScrollViewBase::Initialize() {
  list_ = Control("ItemsList");
  if (!list_) return;
  if (const Node* node = Control("ScrollRect")) scrollRect_ = node->GetComponent<ScrollView>();
  SetUpLayout();

  const bool sideways = style_ == eUIScrollViewStyle::horizontal;
  if (scrollRect_ && style_ != eUIScrollViewStyle::grid)
    scrollRect_->SetAxis(sideways ? kHorizontal : kVertical);
  if (auto* fitter = list_->GetComponent<SizeFitter>()) {
    // The list grows along its axis, and spans the view across it.
    fitter->fitWidth = sideways;
    fitter->fitHeight = !sideways;
    // Sideways the anchors run from (0, 0) to (0, 1), the left edge at full height; otherwise from
    // (0, 1) to (1, 1), the top edge at full width.
    list_->SetAnchors({0, sideways ? 0 : 1}, {sideways ? 0 : 1, 1});
    list_->SetPivot({0, 1});
  }
  SetAnchoredPos({0, 0});
}

// A layout that the list has already decides the style.
void UIScrollViewBase::SetUpLayout() {
  using enum eUIScrollViewStyle;
  if (LayoutAs<LayoutGroup>()) {
    // The grid is tested first, then the horizontal layout; a LayoutGroup that is neither counts
    // as vertical.
    style_ = LayoutAs<GridLayout>() ? grid : LayoutAs<HorizontalLayout>() ? horizontal : vertical;
  } else if (style_ == grid) {
    list_->AddComponent<GridLayout>();
  } else if (style_ == horizontal) {
    list_->AddComponent<HorizontalLayout>().stretch = true;
  } else {
    list_->AddComponent<VerticalLayout>().stretch = true;
  }
}

UIItem* UIScrollViewBase::Append(std::unique_ptr<UIItem> item, std::any data) {
  Node* node = item->SelfObject();
  if (!node) return nullptr;
  if (!list_) {
    node->Destroy();
    return nullptr;
  }
  // The comparison is exact here, unlike removal by name: a new "Gem" replaces "Gem" but leaves
  // "gem" in the list.
  if (const UIItem* namesake = bUseKey ? FindItem(node->Name()) : nullptr) Remove(*namesake);
  item->SetData(std::move(data));
  if (node->Parent() != list_.Get()) node->SetParent(list_.Get());
  // A zero size means that none was set, so the item keeps its own.
  if (elementSize_ != Vec2(0)) item->SetSize(elementSize_);
  return items_.emplace_back(std::move(item)).get();
}

bool UIScrollViewBase::IsWaitingRequestReturn() const {
  return std::ranges::any_of(items_, &UIItem::IsWaitingRequestReturn);
}

int UIScrollViewBase::IndexOf(const UIItem& item) const { return bUseKey ? -1 : PlaceOf(item); }

int UIScrollViewBase::PlaceOf(const UIItem& item) const {
  const auto found = std::ranges::find_if(items_, [&](const auto& own) { return own.get() == &item; });
  return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

UIItem* UIScrollViewBase::FindItem(std::string_view name) const {
  for (const auto& item : items_) {
    if (item->SelfObject() && item->SelfObject()->Name() == name) return item.get();
  }
  return nullptr;
}

void UIScrollViewBase::Clear() {
  Erase(0, ItemCount());
  if (list_) list_->DestroyChildren();
}

void UIScrollViewBase::RemoveRange(int pos, int offset, int count) {
  const int first = pos + offset;
  if (bUseKey || first < 0 || first >= ItemCount()) return;
  const int left = ItemCount() - first;
  // With 10 items, `pos` 2 and `offset` 3, `first` is 5 and `left` is 5: a `count` of 0 or 8
  // removes the last five, and a negative one removes none.
  Erase(first, count == 0 ? left : std::clamp(count, 0, left));
}

void UIScrollViewBase::Erase(int first, int count) {
  const auto begin = items_.begin() + first, end = begin + count;
  // Filling `removed_` frees the batch of the previous removal and leaves null pointers in
  // `items_` for the erase to drop. The nodes are destroyed after that, when the list no longer
  // holds their items.
  removed_.assign(std::make_move_iterator(begin), std::make_move_iterator(end));
  items_.erase(begin, end);
  for (const auto& item : removed_) {
    if (Node* node = item->SelfObject()) node->Destroy();
  }
}

void UIScrollViewBase::RemoveRange(const UIItem& start, int offset, int count) {
  if (const int pos = IndexOf(start); pos >= 0) RemoveRange(pos, offset, count);
}

bool UIScrollViewBase::Remove(const UIItem& item) {
  // PlaceOf rather than IndexOf, which answers -1 in key mode and would rule out removal there.
  const int pos = PlaceOf(item);
  if (pos >= 0) Erase(pos, 1);
  return pos >= 0 || bUseKey;
}

bool UIScrollViewBase::Remove(std::string_view name) {
  const auto found = std::ranges::find_if(items_, [folded = FoldCase(name)](const auto& item) {
    return item->SelfObject() && FoldCase(item->SelfObject()->Name()) == folded;
  });
  return !name.empty() && found != items_.end() && Remove(**found);
}

void UIScrollViewBase::Roll(float pos, float duration, std::function<void()> onComplete) {
  if (!scrollRect_) return;
  // A vertical view counts from the opposite end, so `pos` 1 is the start of its scroll range.
  // With a MaxPosition of 600, a `pos` of 0.75 scrolls to 150 vertically and to 450 sideways.
  const float fromStart = scrollRect_->GetAxis() == kVertical ? 1 - pos : pos;
  scrollRect_->ScrollTo(fromStart * scrollRect_->MaxPosition(), duration, kDefaultEase,
                        std::move(onComplete));
}

void UIScrollViewBase::SetFitting(bool on) {
  if (auto* fitter = LayoutAs<SizeFitter>()) fitter->SetEnabled(on);
}

void UIScrollViewBase::SetAnchoredPos(Vec2 position) {
  if (list_) list_->SetAnchoredPosition(position);
}

void UIScrollViewBase::SetElementSize(Vec2 size) {
  elementSize_ = size;
  for (const auto& item : items_) item->SetSize(size);
  if (auto* grid = LayoutAs<GridLayout>()) grid->cellSize = size;
}

void UIScrollViewBase::SetElementSpacing(Vec2 space) {
  if (auto* grid = LayoutAs<GridLayout>()) grid->spacing = space;
  if (auto* line = LayoutAs<LinearLayout>())
    line->spacing = style_ == eUIScrollViewStyle::horizontal ? space.x : space.y;
}

void UIScrollViewBase::SetPadding(Padding padding) {
  if (auto* layout = LayoutAs<LayoutGroup>()) layout->padding = padding;
}

void UIScrollViewBase::SetConstraint(GridConstraint constraint, int count) {
  auto* grid = LayoutAs<GridLayout>();
  if (!grid) return;
  // A 0 leaves that dimension unfixed, so Flexible clears both, and a change of constraint drops
  // the former count.
  grid->columns = constraint == GridConstraint::FixedColumnCount ? count : 0;
  grid->rows = constraint == GridConstraint::FixedRowCount ? count : 0;
}

}  // namespace lanefall::inline ui
