#pragma once

#include <vector>

#include "engine/base/log.h"
#include "engine/toolkit/recycling_list.h"

namespace lanefall::inline screens {

// The latest lines of the log, over the lower part of whatever is on the screen. It is not a window, so that
// the game goes on beneath it as it would without. It follows the newest line unless it has been scrolled
// back.
class LogConsole : public Component, public ListSource {
 public:
  // Does nothing while one is open.
  static void Open();

  int GetNumberOfCells() override { return static_cast<int>(lines_.size()); }
  float GetCellViewSize(int index) override;
  ListCell& GetCellView(RecyclingList& list, int index) override;

 protected:
  void OnCreate() override;
  void OnEnable() override { StartRoutine(Follow()); }

 private:
  Routine Follow();
  void Refresh();

  Ref<RecyclingList> list_;
  std::vector<LogLine> lines_;
};

}  // namespace lanefall::inline screens
