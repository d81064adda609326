/*
 * Shows a long list with cells for just the entries in view, taken from pools and returned as they
 * scroll out. `Measure` asks the source for the sizes and builds `starts_`, the running sum on
 * which the position arithmetic rests. `Arrange` turns the scroll position into a range of slots,
 * recycles cells outside it and asks the source for missing ones, which it gets through `Take`.
 * Slots run on past either end of a looping list, and `IndexOf` folds them onto entries.
 * `arranging_` holds off rearrangement from within callbacks, and `stale_` keeps a reload
 * requested meanwhile for later.
 */
#include "engine/toolkit/recycling_list.h"

#include "engine/scene/fields.h"

namespace lanefall::inline engine {
namespace {

// A cell that shows less than this does not count as in view.
constexpr double kSliver = 0.01;

// Keeps a list from being rearranged by the code that it calls while it arranges.
class Busy {
 public:
  // The destructor clears the flag even when an exception leaves the block; otherwise the list
  // would stay frozen.
  explicit Busy(bool& flag) : flag_(flag) { flag_ = true; }
  ~Busy() { flag_ = false; }

 private:
  bool& flag_;
};

}  // namespace

LANEFALL_COMPONENT(ListCell);
LANEFALL_COMPONENT(RecyclingList);

ScrollView& RecyclingList::View() const {
  if (!view_) {
    view_ = GetNode().GetOrAddComponent<ScrollView>();
    // Without an axis from the template, the scroll view keeps its own.
    if (axis_) view_->SetAxis(*axis_);
  }
  return *view_;
}

float RecyclingList::ViewLength() const { return View().Viewport().Size()[View().GetAxis()]; }

// Scrolling fills the view at once, while `LateUpdate` catches changes in the view's size or the
// number of entries.
void RecyclingList::OnCreate() { View().onScrolled.Bind(this, &RecyclingList::ShowCellsInView); }

void RecyclingList::LateUpdate() { ShowCellsInView(); }

void RecyclingList::Reload(double position) {
  // Set before the check, so a reload requested while cells are being arranged leaves a mark that
  // `ShowCellsInView` picks up.
  stale_ = true;
  if (arranging_) return;
  {
    const Busy busy(arranging_);
    while (!shown_.empty()) Recycle(shown_.size() - 1);
    Measure();
  }
  // A reload that keeps its place lets a running scroll go on, except at the very start.
  if (position != ScrollPosition() || position == 0) View().StopMovement();
  View().SetPosition(Loops() ? position : std::clamp(position, 0.0, View().MaxPosition()));
  Arrange();
}

void RecyclingList::Measure() {
  // Cleared before the source is asked, so that a reload it requests meanwhile is not lost.
  stale_ = false;
  const int count = source_ ? source_->GetNumberOfCells() : 0;
  // Holds one more entry than there are cells. Sizes of 100 and 50 with a spacing of 10 give 0,
  // 110, 170, and a length of 160 before padding. Steps are never negative, since `SlotAt` needs
  // ascending values for its binary search.
  starts_.assign(1, 0);
  for (int index = 0; index < count; ++index) {
    starts_.push_back(starts_.back() + std::max(source_->GetCellViewSize(index) + spacing, 0.0f));
  }
  const double length = count > 0 ? starts_.back() - spacing + padding.Along(View().GetAxis()) : 0;
  View().SetVirtualLength(length, Loops());
}

// A source that changed its number without a reload is never asked for an entry that it no longer has.
void RecyclingList::ShowCellsInView() {
  if (arranging_) return;
  if (stale_ || NumberOfCells() != (source_ ? source_->GetNumberOfCells() : 0))
    return ReloadKeepingPosition();
  Arrange();
}

// The cells of a hidden list would be handed over without having been created, so they wait until it shows.
void RecyclingList::Arrange() {
  if (!source_ || !GetNode().ActiveInHierarchy()) return;
  const Busy busy(arranging_);
  const auto [first, last] = SlotsInView();
  // Backwards, because `Recycle` erases the entry at `i`.
  for (std::size_t i = shown_.size(); i-- > 0;) {
    if (!shown_[i].cell || shown_[i].slot < first || shown_[i].slot > last) Recycle(i);
  }
  for (const Shown& shown : shown_) {
    if (shown.cell) Place(shown.cell->GetNode(), shown.slot);
  }
  // `filling_` is a member because `Take` reads from it which slot it serves. The loop ends when a
  // callback removes the source or requests a reload, as the measured starts may no longer fit.
  for (filling_ = first; filling_ <= last && source_ && !stale_; ++filling_) {
    if (std::ranges::count(shown_, filling_, &Shown::slot) > 0) continue;
    Guarded([this] {
      const ListCell& cell = source_->GetCellView(*this, IndexOf(filling_));
      if (cell.pool_ < 0) ReportProblem("cell not taken from its list", cell.GetNode().Path());
    });
  }
}

void RecyclingList::Recycle(std::size_t shownIndex) {
  // A copy, since the entry that holds it is erased below.
  const Ref<ListCell> cell = shown_[shownIndex].cell;
  if (cell) onCellWillRecycle.Raise(*cell);
  shown_.erase(shown_.begin() + shownIndex);
  // Tested only now, because a listener may have destroyed the cell.
  if (!cell) return;
  cell->SetActive(false);
  pools_[cell->pool_].spare.push_back(cell);
}

int RecyclingList::PoolOf(const TemplatePtr& source, const Node* prototype) {
  const auto found = std::ranges::find_if(
      pools_, [&](const Pool& pool) { return pool.source == source && pool.prototype == prototype; });
  // An index stays valid when `pools_` grows, where a pointer would not.
  const int index = static_cast<int>(found - pools_.begin());
  if (found == pools_.end()) pools_.push_back({source, prototype});
  return index;
}

Node& RecyclingList::Take(const TemplatePtr& source, const Node* prototype) {
  if (!arranging_) throw std::logic_error("a cell can only be taken in GetCellView");
  const int pool = PoolOf(source, prototype);
  std::vector<Ref<ListCell>>& spare = pools_[pool].spare;
  Ref<ListCell> cell;
  // Skips spares that have been destroyed meanwhile; each one looked at is popped, including the
  // one that is used.
  for (; !cell && !spare.empty(); spare.pop_back()) cell = spare.back();
  if (!cell) {
    Node* parent = &View().Viewport();
    cell = (prototype ? prototype->Clone(parent) : InstantiateInactive(source, parent))
               .GetOrAddComponent<ListCell>();
  }
  cell->pool_ = pool;
  cell->dataIndex_ = IndexOf(filling_);

  // In the order of the entries, both here and in the tree.
  const auto after = std::ranges::upper_bound(shown_, filling_, {}, &Shown::slot);
  Node& node = cell->GetNode();
  // Moved to the end first, so that taking the node out of its old place cannot shift the index
  // read on the next line.
  node.SetAsLastSibling();
  if (after != shown_.end() && after->cell) node.SetSiblingIndex(after->cell->GetNode().SiblingIndex());
  shown_.insert(after, {filling_, cell});

  Place(node, filling_);
  // Activated last, so code that runs on enabling finds the cell's index and place set.
  node.SetActive(true);
  return node;
}

// Cells stand relative to the view, so that they are as exact far down a list as at its top. The size is set
// by itself, since rounding in it would have the cell's meshes rebuilt as it moves.
void RecyclingList::Place(Node& cell, Slot slot) const {
  // Subtracted as doubles, so only the small difference is rounded to a float.
  const auto start = static_cast<float>(StartOf(slot) - ScrollPosition());
  const float size = SizeOf(slot);
  const bool vertical = View().GetAxis() == kVertical;
  const Vec2 delta =
      vertical ? Vec2(-padding.Along(kHorizontal), size) : Vec2(size, -padding.Along(kVertical));
  // The lower left corner. A vertical list hangs from the view's top edge, so a cell with start
  // 110 and size 50 has its corner at -160.
  const Vec2 corner = vertical ? Vec2(padding.left, -start - size) : Vec2(start, padding.bottom);
  cell.SetAnchors({0, vertical ? 1 : 0}, {vertical ? 1 : 0, 1});
  cell.SetSizeDelta(delta);
  cell.SetAnchoredPosition(corner + delta * cell.Pivot());
}

int RecyclingList::IndexOf(Slot slot) const {
  const int count = NumberOfCells();
  // The remainder of a negative slot is negative, hence the second step: with 5 entries, slot -1
  // gives -1, then 4.
  return count > 0 ? static_cast<int>((slot % count + count) % count) : 0;
}

double RecyclingList::StartOf(Slot slot) const {
  const int index = IndexOf(slot);
  if (!Loops()) return padding.Before(View().GetAxis()) + starts_[index];
  // The division is exact, also below zero: with 5 entries, slot -1 is entry 4 of lap -1.
  return static_cast<double>((slot - index) / NumberOfCells()) * starts_.back() + starts_[index];
}

float RecyclingList::SizeOf(Slot slot) const {
  const int index = IndexOf(slot);
  return static_cast<float>(starts_[index + 1] - starts_[index]) - spacing;
}

RecyclingList::Slot RecyclingList::SlotAt(double position) const {
  // Rounds down for negative positions too. With starts of 0, 110, 170, position -30 is in lap -1
  // at 140, which is entry 1 and so slot -1.
  const double lap = Loops() ? std::floor(position / starts_.back()) : 0;
  const double within = position - lap * starts_.back() - StartOf(0);
  const Slot index = std::ranges::upper_bound(starts_, within) - starts_.begin() - 1;
  // The clamp gives positions in the padding to the nearest entry.
  return static_cast<Slot>(lap) * NumberOfCells() + std::clamp<Slot>(index, 0, NumberOfCells() - 1);
}

std::pair<RecyclingList::Slot, RecyclingList::Slot> RecyclingList::SlotsInView() const {
  // An empty range, so that loops from first to last do nothing.
  if (NumberOfCells() == 0) return {0, -1};
  const double position = ScrollPosition();
  // Adding the spacing leaves out an entry of which only the gap behind it is in view.
  return {SlotAt(position + spacing + kSliver), SlotAt(position + ViewLength() - kSliver)};
}

int RecyclingList::StartDataIndex() const { return IndexOf(SlotsInView().first); }
int RecyclingList::EndDataIndex() const { return IndexOf(SlotsInView().second); }

void RecyclingList::JumpToDataIndex(int dataIndex, ListJump jump) {
  // Old sizes would give a wrong target.
  if (stale_) ReloadKeepingPosition();
  double target = 0;
  if (NumberOfCells() > 0) {
    const Slot slot = Loops() ? dataIndex : std::clamp(dataIndex, 0, NumberOfCells() - 1);
    // Both offsets are shares: 0.5 for each centres the cell in the view.
    target = StartOf(slot) + jump.cellOffset * SizeOf(slot) - jump.listOffset * ViewLength();
    // Picks the lap nearest to the present position. With a lap of 170, a position of 500 and a
    // target of 110, it adds two laps, for 450.
    if (Loops()) target += std::round((ScrollPosition() - target) / starts_.back()) * starts_.back();
    // The start of the first cell stands for the start of the list, padding included.
    if (!Loops() && slot == 0 && jump.cellOffset == 0) target = 0;
  }
  View().ScrollTo(target, jump.seconds, jump.ease, std::move(jump.done));
  ShowCellsInView();
}

ListCell* RecyclingList::CellAt(int dataIndex) const {
  // A looping list may show an entry twice; the one in the lowest slot is found.
  const auto found =
      std::ranges::find_if(shown_, [&](const Shown& shown) { return IndexOf(shown.slot) == dataIndex; });
  return found == shown_.end() ? nullptr : found->cell.Get();
}

std::vector<ListCell*> RecyclingList::ActiveCells() const {
  std::vector<ListCell*> cells;
  for (const Shown& shown : shown_) {
    if (shown.cell) cells.push_back(shown.cell.Get());
  }
  return cells;
}

void RecyclingList::RefreshActiveCellViews() {
  // Walks a copy, so a cell that changes the list while refreshing does not disturb the loop.
  for (ListCell* cell : ActiveCells()) cell->RefreshCellView();
}

void RecyclingList::Configure(Fields& fields) {
  fields.Read("axis", axis_);
  fields.Read("spacing", spacing);
  fields.Read("padding", padding);
  fields.Read("loop", loop);
}

}  // namespace lanefall::inline engine
