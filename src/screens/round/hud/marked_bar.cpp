/*
 * Moves a round's progress bar and its marks. `PlaceMarks` has to run first, since it settles
 * whether stars or crowns are the marks that `Light` and `PointOutUnearned` then work on.
 */
#include "screens/round/hud/marked_bar.h"

#include "core/round/game_data_mgr.h"
#include "core/tables/song_data.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/slider.h"
#include "play/round/game_logic.h"
#include "resources/audio_mgr.h"
#include "screens/round/hud/progress_rules.h"

namespace lanefall::inline screens {

LANEFALL_COMPONENT(MarkedBar);

void MarkedBar::Configure(Fields& fields) {
  fields.Read("stars", stars_);
  fields.Read("crowns", crowns_);
}

void MarkedBar::SetValue(float value) { GetNode().Require<Slider>().SetValue(value); }

void MarkedBar::PlaceMarks() {
  endless_ = GameLogic::Instance().GetGameMode() == GameMode::endless;
  // A share runs from 0 to 1 while x is measured from the middle: on a bar 400 wide, 0.75 lands at
  // 100.
  const auto place = [this](Node& mark, float share) { mark.SetX((share - 0.5f) * GetNode().Size().x); };

  for (int i = 0; i < std::ssize(crowns_); ++i) {
    crowns_[i]->SetActive(endless_);
    // Crown `i` stands where pass `i` ends, so the first is a third of the way along.
    place(*crowns_[i], EndlessProgress(1, i));
  }

  const std::vector<int>& starTimes = GameDataMgr::Instance().playSongData->StarProgess;
  const float lengthMs = AudioMgr::Instance().GetMusicLength() * 1000;
  for (int i = 0; i < std::ssize(stars_); ++i) {
    stars_[i]->SetActive(!endless_);
    if (i < std::ssize(starTimes)) place(*stars_[i], InverseLerp(0, lengthMs, starTimes[i]));
  }
}

void MarkedBar::Light(int count) {
  for (const Ref<Node>& mark : Marks()) {
    if (count-- > 0) mark->Children()[0]->SetActive(true);
  }
}

void MarkedBar::PointOutUnearned() {
  // This reads what `Light` has switched on, so it belongs after the last call to it.
  for (const Ref<Node>& mark : Marks()) mark->Children()[1]->SetActive(!mark->Children()[0]->ActiveSelf());
}

}  // namespace lanefall::inline screens
