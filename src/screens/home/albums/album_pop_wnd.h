#pragma once

#include <vector>

#include "engine/toolkit/recycling_list.h"
#include "screens/home/cards/list_entry.h"
#include "ui/window/window.h"

namespace lanefall::inline screens {

// The song cards of one album.
class AlbumPopWndList : public Component, public ListSource {
 public:
  void InitData(int albumId);

  int GetNumberOfCells() override { return static_cast<int>(data_.size()); }
  float GetCellViewSize(int) override { return kSongRowHeight; }
  ListCell& GetCellView(RecyclingList& list, int dataIndex) override;

 private:
  std::vector<const SongData*> data_;
};

// An album's picture, description and songs. Open it with a pointer to the `AlbumData`.
class AlbumPopWnd : public Window<AlbumPopWnd> {
 public:
  ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Popup; }

 private:
  void OnOpen(const WindowArg& arg) override;
  void OnBackBtnClick();
};

}  // namespace lanefall::inline screens
