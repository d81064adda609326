/*
 * Reads and trims the shared tile queue from its head. The span from Tiles points into the front
 * row itself, so it must not be used after that row is dropped or changed.
 */
#include "play/tile/front_row.h"

#include "core/round/game_data_mgr.h"
#include "play/tile/path_item.h"

namespace lanefall::inline play {
namespace {

std::deque<TileRow>& Queue() { return GameDataMgr::Instance().ItemQueue; }

}  // namespace

std::span<const Ref<PathItem>> FrontRow::Tiles() {
  if (Queue().empty()) return {};
  return Queue().front();
}

bool FrontRow::Has(const PathItem& tile) {
  return std::ranges::count(Tiles(), &tile, &Ref<PathItem>::Get) > 0;
}

void FrontRow::Drop() {
  if (!Queue().empty()) Queue().pop_front();
}

void FrontRow::DropIfTouched() {
  // Null entries count as touched, and an empty row passes the test too.
  if (std::ranges::none_of(Tiles(), [](const Ref<PathItem>& tile) { return tile && tile->Untouched(); }))
    Drop();
}

void LeaveQueue(const PathItem& tile) {
  for (TileRow& row : Queue()) std::erase(row, &tile);
  // Rows emptied above go as well, or one could reach the front with nothing to hit.
  std::erase_if(Queue(), [](const TileRow& row) { return row.empty(); });
}

}  // namespace lanefall::inline play
