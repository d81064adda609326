/*
 * Picks and fills the list cells for entries that are not plain song cards, so that the song lists
 * can share them.
 */
#include "screens/home/cards/list_entry.h"

#include "engine/toolkit/recycling_list.h"
#include "engine/toolkit/text.h"
#include "screens/home/import/diy_item_cell.h"
#include "ui/text/localization_text.h"

namespace lanefall::inline screens {

ListCell& TakeHeadingCell(RecyclingList& list, std::string_view textKey) {
  ListCell& cell = list.TakeCell("UIPrefabs/PrebfabsItem/ListHeading");
  SetLocalizedText(cell.GetNode().Get<Text>("Title"), textKey);
  return cell;
}

ListCell& TakeMySongsCell(RecyclingList& list, const ListEntry& entry) {
  // The cell gets a plain pointer; the entry keeps its share in the ownership.
  if (const auto* imported = std::get_if<std::shared_ptr<const DIYData>>(&entry))
    return DIYItemCell::Take(list, imported->get());
  if (entry == ListEntry(MainWndCellType::diy)) return DIYItemCell::Take(list, nullptr);
  if (entry == ListEntry(MainWndCellType::favouriteFlag)) return TakeHeadingCell(list, "favourite");
  // Whatever was not matched above ends here, so callers must sort out songs and other kinds
  // first.
  return list.TakeCell("UIPrefabs/PrebfabsItem/FavouriteItem");
}

}  // namespace lanefall::inline screens
