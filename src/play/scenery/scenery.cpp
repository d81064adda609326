#include "play/scenery/scenery.h"

#include "core/records/record_data_mgr.h"
#include "engine/scene/fields.h"
#include "play/color/color_controller.h"
#include "play/field/playing_wnd.h"
#include "play/round/game_logic.h"
#include "play/scenery/style_index.h"

namespace lanefall::inline play {

LANEFALL_COMPONENT(Scenery);

void Scenery::Configure(Fields& fields) { fields.Read("root", root_); }

void Scenery::OnStart() {
  // The fog, the light and the listed particles join no group that would colour them.
  GetNode().Require<ColorController>().SetOriginalColor(0);
  GameLogic::Instance().OnBgChaned.Bind(this, &Scenery::OnBgChaned);
}

void Scenery::Update() { root_->SetActive(PlayingWnd::Exist() && !RecordDataMgr::Instance().showGreen); }

void Scenery::OnBgChaned() {
  auto& colors = GetNode().Require<ColorController>();
  if (const auto index = StyleIndex()) colors.StartChangeColor(colors.CurrentColorId(), *index);
}

}  // namespace lanefall::inline play
