#pragma once

#include <optional>

#include "analysis/import/diy_data.h"
#include "engine/toolkit/recycling_list.h"

namespace lanefall::inline engine {
class Button;
class Text;
}  // namespace lanefall::inline engine

namespace lanefall::inline screens {

// The row of one of the player's own songs, in any list. It also serves as the entry that leads to the import
// list, and as the heading of the favourites or the albums.
class DIYItemCell : public ListCell {
 public:
  // For `ListSource::GetCellView`: a song, or with null the import entry.
  static DIYItemCell& Take(RecyclingList& list, const DIYData* data);

  // Without data it is the import entry, or with `isFavourite` a heading.
  void Init(const DIYData* data, bool isFavourite = false, bool isAlbum = false);

 private:
  void OnCreate() override;
  void OnPlayBtnClick();
  void OnFreeAdBtnClick();
  void ShowSong(const DIYData& song);
  void ShowImportEntry();

  std::optional<DIYData> diyData_;
  Ref<Node> root_, favouriteFlag_, starBgRoot_, importIcon_;
  Ref<Text> songName_, authorName_, diyText_;
  Ref<Button> playBtn_, adFreeBtn_;
};

}  // namespace lanefall::inline screens
