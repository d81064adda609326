/*
 * Spawns the touch line, moves it and plays its flash. The line's height is held both by its node
 * and by the round's data, and MoveTo writes the two together so that the scoring measures from
 * where the line is seen. The flash is built once and restarted at each accepted touch.
 */
#include "play/field/touch_line.h"

#include <algorithm>

#include "core/const.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/global_data.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/image.h"
#include "engine/tween/tweens.h"
#include "play/pool/object_pooler.h"
#include "play/round/game_logic.h"
#include "ui/root/ui_root.h"

namespace lanefall::inline play {
namespace {

constexpr float kFlashAlpha = 0.5f;
constexpr float kFlashSeconds = 0.5f;

}  // namespace

LANEFALL_COMPONENT(TouchLine);

void TouchLine::Configure(Fields& fields) { fields.Read("root", root_); }

void TouchLine::OnCreate() {
  ObjectPooler& pools = ObjectPooler::Instance();
  line_ = pools.Spawn(ResType::pathItem, Const::gameTouchLine, root_.Get());
  // Relies on the base height that PlayingCom works out in its own OnCreate.
  MoveTo(GameLogic::Instance().lineBasePos);

  flash_ = line_->Get<Image>("Flash");
  flash_->SetAlpha(kFlashAlpha);
  // Kept after it ends and paused at first, so that Flash can restart the same sequence for the
  // whole round.
  flashing_ = Sequence(this)
                  .Append(TweenScale(flash_->GetNode(), {1, 0}, kFlashSeconds))
                  .Append(TweenFade(*flash_, 0, kFlashSeconds))
                  .SetAutoKill(false)
                  .Pause();
  sparks_ = pools.Spawn(ResType::effect, Const::effect_TouchLine, line_.Get());
  pools.Despawn(sparks_.Get());
  GameLogic::Instance().OnTouchItem.Bind(this, &TouchLine::Flash);
  GameLogic::Instance().OnFieldStretched.Bind(this, [this](const FieldStretch& stretch) {
    // Scales the current height, not the base, so a line that has followed a finger keeps its
    // relative place: 400 at a ratio of 1.25 becomes 500.
    MoveTo(GameDataMgr::Instance().touchLinePos * stretch.ratio);
  });
}

void TouchLine::Follow(float y) {
  const float height = UIRoot::GetMainCanvasV2Y();
  // The limits are shares of the canvas height. With a bottom of 0.1 and a height of 2000, a press
  // at 100 puts the line at 200.
  y = std::max(y, ConfigValue(ConfigEntry::kMovingLineBottom) * height);
  MoveTo(std::min(y, ConfigValue(ConfigEntry::kMovingLineTop) * height));
  GameLogic::Instance().OnLineChanged();
}

void TouchLine::MoveTo(float y) {
  line_->SetY(y);
  GameDataMgr::Instance().touchLinePos = y;
}

void TouchLine::Flash() {
  flash_->SetActive(true);
  // The last flash left the image flat and transparent, or partly so if it was cut short, so both
  // are reset before the restart.
  flash_->SetAlpha(kFlashAlpha);
  flash_->GetNode().SetScale(1);
  flashing_.Restart();
  if (!sparks_) return;
  // Its particles start over when it is shown anew.
  sparks_->SetActive(false);
  sparks_->SetActive(true);
}

}  // namespace lanefall::inline play
