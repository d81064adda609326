/*
 * Paints a list of images from a skin's road colour, which Paint parses. Enabling paints the
 * round's skin, and a preview event repaints from the previewed one.
 */
#include "play/color/game_road_change.h"

#include "core/round/game_data_mgr.h"
#include "core/tables/skin_data.h"
#include "economy/skins/role_skin_mgr.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/image.h"
#include "play/color/html_color.h"

namespace lanefall::inline play {

LANEFALL_COMPONENT(GameRoadChange);

void GameRoadChange::Configure(Fields& fields) { fields.Read("images", roadImages_); }

void GameRoadChange::OnEnable() {
  // Bound only while enabled. A preview that changes in between is missed, and enabling goes back
  // to the round's skin.
  RoleSkinMgr::Instance().OnPreviewSkinChange.Bind(this, &GameRoadChange::OnPreviewSkinChanged);
  Paint(GameDataMgr::Instance().skinData);
}

void GameRoadChange::OnDisable() { RoleSkinMgr::Instance().OnPreviewSkinChange.Unbind(this); }

void GameRoadChange::OnPreviewSkinChanged() { Paint(RoleSkinMgr::Instance().PreviewSkin()); }

void GameRoadChange::Paint(const SkinData* skin) const {
  const std::optional<Color> color = skin ? ParseHtmlColor(skin->RoadColor) : std::nullopt;
  // Without a skin or a readable colour the images keep the colour they have.
  if (!color) return;
  for (const Ref<Image>& image : roadImages_) image->SetColor(color->WithAlpha(1));
}

}  // namespace lanefall::inline play
