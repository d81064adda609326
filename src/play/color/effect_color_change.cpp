/*
 * Recolours particle systems below the node from one row of the effect table. Being enabled, the
 * effect's start and the background cue all lead to CheckEffectNeedChange, which picks the row;
 * Recolor then applies its three pairs of path and colour. The style comes from GameDataMgr at
 * that moment, so it must be set there before the cue is raised.
 */
#include "play/color/effect_color_change.h"

#include "core/game_log.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/style_data.h"
#include "engine/toolkit/particles/particle_system.h"
#include "play/color/html_color.h"
#include "play/round/game_logic.h"

namespace lanefall::inline play {

LANEFALL_COMPONENT(EffectColorChange);

void EffectColorChange::Configure(Fields& fields) { fields.Read("effectId", effectId_); }

// Once and for all: binding allocates, and pooled effects come and go while the music plays.
void EffectColorChange::OnCreate() {
  GameLogic::Instance().OnBgChaned.Bind(this, &EffectColorChange::OnBgChanged);
}

void EffectColorChange::OnBgChanged() {
  // The binding outlives disabling, so a hidden effect hears the cue too. It can skip it, because
  // OnEnable looks the style up again.
  if (IsActiveAndEnabled()) CheckEffectNeedChange();
}

void EffectColorChange::CheckEffectNeedChange() const {
  const ChangeData* style = GameDataMgr::Instance().GetChangeData();
  if (!style) return;
  // The style's order decides, not that of effectId_: a style with 205, 101 and an effectId_ of
  // 101, 205 gives row 205.
  const auto id = std::ranges::find_first_of(style->EffectColorId, effectId_);
  if (id == style->EffectColorId.end()) return;

  const EffectData* row = EffectDataManager::Instance().GetItem(*id);
  if (!row) return GameLog::Error("错误特效Id: {0}", *id);
  Recolor(row->Effect1, row->Color1);
  Recolor(row->Effect2, row->Color2);
  Recolor(row->Effect3, row->Color3);
}

void EffectColorChange::Recolor(std::string_view path, std::string_view colorText) const {
  const Node* node = path.empty() ? nullptr : GetNode().Find(path);
  ParticleSystem* particles = node ? node->GetComponent<ParticleSystem>() : nullptr;
  const std::optional<Color> color = ParseHtmlColor(colorText);
  if (!particles || !color) return;
  Between<Color>& start = particles->startColor;
  // Both ends of the range get the same colour but keep their own alpha, so a spread in
  // transparency survives.
  start = {color->WithAlpha(start.min.a), color->WithAlpha(start.max.a)};
}

}  // namespace lanefall::inline play
