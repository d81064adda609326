#pragma once

#include <string>
#include <vector>

#include "engine/base/registry.h"
#include "engine/scene/template.h"
#include "engine/toolkit/scroll_view.h"

namespace lanefall::inline engine {

class RecyclingList;

// The base of a list's cells. A cell is active while it is in view, and may be given any entry next.
class ListCell : public Component {
 public:
  int DataIndex() const { return dataIndex_; }
  // Called by `RecyclingList::RefreshActiveCellViews`.
  virtual void RefreshCellView() {}

 private:
  friend class RecyclingList;
  int dataIndex_ = -1;
  int pool_ = -1;
};

// What a list shows:
//
//   ListCell& SongList::GetCellView(RecyclingList& list, int dataIndex) {
//     SongCell& cell = list.TakeCell<SongCell>("UIPrefabs/PrebfabsItem/SongCell");
//     cell.Show(songs_[dataIndex]);
//     return cell;
//   }
class ListSource {
 public:
  virtual int GetNumberOfCells() = 0;
  // Along the list's axis.
  virtual float GetCellViewSize(int dataIndex) = 0;
  virtual ListCell& GetCellView(RecyclingList& list, int dataIndex) = 0;

 protected:
  ~ListSource() = default;
};

// Where a jump ends, and how it gets there.
struct ListJump {
  // The point of the view, and the point of the cell, that come to lie together: 0 is the start, 1 the end.
  float listOffset = 0;
  float cellOffset = 0;
  float seconds = 0;
  Ease ease = Ease::Linear;
  std::function<void()> done;
};

// A scrolling list that keeps only the cells in view, so that a frame costs the same however long it is.
// It scrolls by the `ScrollView` of its node, and adds one if there is none. A cell's root is stretched
// across the list and given its size along it.
class RecyclingList : public Component {
 public:
  // The list reloads before the frame is drawn, unless `ReloadData` comes first.
  template <class Source>
  void SetSource(Source* source) {
    source_ = Ref<ListSource>(source, source);
    stale_ = true;
  }

  // Asks for the number and the sizes again, and shows fresh cells from the start or from where it stands.
  void ReloadData() { Reload(0); }
  void ReloadKeepingPosition() { Reload(ScrollPosition()); }
  void RefreshActiveCellViews();

  // For `GetCellView`: a spare or new cell, active and in place. It is built from a template, or copied from
  // an inactive node of one. A root without a `ListCell` gets a plain one.
  template <class T = ListCell>
  T& TakeCell(std::string_view templateName) {
    return TakeCell<T>(Shared<TemplateLibrary>().Load(templateName));
  }
  template <class T = ListCell>
  T& TakeCell(const TemplatePtr& source) {
    return Take(source, nullptr).template Require<T>();
  }
  template <class T = ListCell>
  T& TakeCell(const Node& prototype) {
    return Take(nullptr, &prototype).template Require<T>();
  }

  // Stops at the ends; a looping list goes the shorter way round.
  void JumpToDataIndex(int dataIndex, ListJump jump = {});

  int NumberOfCells() const { return static_cast<int>(starts_.size()) - 1; }
  // The first and the last entry in view; 0 when there is none.
  int StartDataIndex() const;
  int EndDataIndex() const;
  // The cell of an entry that is in view.
  ListCell* CellAt(int dataIndex) const;
  std::vector<ListCell*> ActiveCells() const;

  // The position, the velocity and the events of scrolling.
  ScrollView& View() const;
  double ScrollPosition() const { return View().Position(); }

  // Raised just before a cell leaves the view, while it still shows its entry.
  Event<ListCell&> onCellWillRecycle;

  // A change counts from the next reload. A looping list has no padding along its axis.
  float spacing = 0;
  Padding padding;
  bool loop = false;

  void Configure(Fields& fields) override;

 protected:
  void OnCreate() override;
  void LateUpdate() override;

 private:
  // A place in the list: the entry's index, which in a looping list counts on through the laps.
  using Slot = std::int64_t;
  struct Shown {
    Slot slot;
    Ref<ListCell> cell;
  };
  struct Pool {
    TemplatePtr source;
    Ref<const Node> prototype;
    std::vector<Ref<ListCell>> spare;
  };

  void Reload(double position);
  void Measure();
  void ShowCellsInView();
  void Arrange();
  void Recycle(std::size_t shownIndex);
  Node& Take(const TemplatePtr& source, const Node* prototype);
  int PoolOf(const TemplatePtr& source, const Node* prototype);
  void Place(Node& cell, Slot slot) const;

  bool Loops() const { return loop && starts_.back() > 0; }
  int IndexOf(Slot slot) const;
  double StartOf(Slot slot) const;
  float SizeOf(Slot slot) const;
  Slot SlotAt(double position) const;
  std::pair<Slot, Slot> SlotsInView() const;
  float ViewLength() const;

  Ref<ListSource> source_;
  std::optional<Axis> axis_;
  mutable Ref<ScrollView> view_;
  // Where each entry starts, and one more for the end; each step includes the spacing.
  std::vector<double> starts_{0};
  std::vector<Shown> shown_;
  std::vector<Pool> pools_;
  Slot filling_ = 0;
  bool stale_ = false;
  bool arranging_ = false;
};

}  // namespace lanefall::inline engine
