#include "screens/home/cards/list_entry.h"

#include "engine/toolkit/recycling_list.h"
#include "engine/toolkit/text.h"
#include "ui/text/localization_text.h"

namespace lanefall::inline screens {

ListCell& TakeHeadingCell(RecyclingList& list, std::string_view textKey) {
  ListCell& cell = list.TakeCell("UIPrefabs/PrebfabsItem/ListHeading");
  SetLocalizedText(cell.GetNode().Get<Text>("Title"), textKey);
  return cell;
}

ListCell& TakeFavouriteCell(RecyclingList& list) { return list.TakeCell("UIPrefabs/PrebfabsItem/FavouriteItem"); }

}  // namespace lanefall::inline screens
