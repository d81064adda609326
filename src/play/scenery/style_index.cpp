/*
 * Finds the field's style in the selected skin's list by id, and gives nothing either when the
 * skin or the style is missing.
 */
#include "play/scenery/style_index.h"

#include <algorithm>

#include "core/round/game_data_mgr.h"
#include "core/tables/skin_data.h"
#include "core/tables/style_data.h"

namespace lanefall::inline play {

std::optional<int> StyleIndex() {
  const SkinData* skin = SkinDataManager::Instance().GetSelected();
  const ChangeData* style = GameDataMgr::Instance().GetChangeData();
  if (!skin || !style) return std::nullopt;
  const auto place = std::ranges::find(skin->BgId, style->Id);
  if (place == skin->BgId.end()) return std::nullopt;
  // In a list of 7, 3, 9 the id 3 gives 1.
  return static_cast<int>(place - skin->BgId.begin());
}

}  // namespace lanefall::inline play
