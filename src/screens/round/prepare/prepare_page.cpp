/*
 * Fills the preparation page with the song, its best result, the mode switch and the props, then
 * shrinks the page where it would reach the start block. The filling happens once, in `OnCreate`,
 * so the song and the level have to be known by then; afterwards a change of mode runs `ShowProps`
 * again. The fitting in `LateUpdate` works from what is drawn at that moment, so it also follows
 * content that appears later.
 */
#include "screens/round/prepare/prepare_page.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/song_data.h"
#include "economy/blind_box/daily_blind_box_mgr.h"
#include "economy/props/props_mgr.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/graphic.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/text.h"
#include "play/level/level_manager.h"
#include "play/round/game_logic.h"
#include "resources/sprite_mgr.h"
#include "screens/round/prepare/start_item.h"
#include "screens/round/props/play_game_props_item.h"
#include "screens/round/props/props_guide_item.h"
#include "ui/root/ui_root.h"
#include "ui/text/localization_text.h"

namespace lanefall::inline screens {
namespace {

struct Best {
  int score, stars;
};

// A round that counts for the blind box is measured against that day's rounds.
Best BestOf(int songId) {
  // Score and stars come from the same source, either the box's day or the lasting records, so the
  // two are not mixed.
  if (const DailyBlindBoxMgr& box = DailyBlindBoxMgr::Instance(); box.RoundCountsForBox(songId))
    return {box.SongBestScore(songId, box.BoxDay()), box.SongStars(songId, box.BoxDay())};
  RecordDataMgr& records = RecordDataMgr::Instance();
  return {records.GetRecordDataInt(RecordKey::kSongBestScore, songId),
          records.GetRecordDataInt(RecordKey::kSongStarList, songId)};
}

// The page is never drawn smaller than this, and keeps this far from the start block, in canvas units: clear
// of the ring that beckons around the block too.
constexpr float kSmallestScale = 0.8f;
// Multiplied by the canvas scaler before use: at a scaler of 1.5 it comes to 96 pixels.
constexpr float kBlockClearance = 64;

// What is drawn of a branch, in pixels; empty when nothing is.
Rect ShownBounds(const Node& branch) {
  // Starts without a value, since growing from an all-zero rectangle would pull the bounds to the
  // origin.
  std::optional<Rect> bounds;
  for (const Graphic* graphic : branch.GetComponentsInChildren<Graphic>()) {
    // Hidden graphics would stretch the bounds and shrink the page for something nobody sees.
    if (!graphic->GetNode().ActiveInHierarchy()) continue;
    const Rect rect = graphic->GetNode().WorldRect();
    if (!bounds) bounds = rect;
    bounds->min = {std::min(bounds->min.x, rect.min.x), std::min(bounds->min.y, rect.min.y)};
    bounds->max = {std::max(bounds->max.x, rect.max.x), std::max(bounds->max.y, rect.max.y)};
  }
  return bounds.value_or(Rect{});
}

}  // namespace

LANEFALL_COMPONENT(PreparePage);

// It only ever shrinks, so that nothing that comes and goes on it, or pulses, sets it swaying.
void PreparePage::LateUpdate() {
  const StartItem* block = StartItem::Shown();
  const Rect page = ShownBounds(GetNode());
  // Without a start block or anything drawn there is nothing to fit, and the scale stays.
  if (!block || page.Empty()) return;
  Node& node = GetNode();
  const float top = node.WorldRect().max.y, scale = node.Scale().y;
  // The drawn height is divided by the current scale to get the height at full size: 900 pixels at
  // scale 0.9 give 1000. Otherwise each shrinking would change the measure for the next frame.
  const float reach = (top - page.min.y) / scale;
  const float room =
      top - block->GetNode().WorldRect().max.y - kBlockClearance * UIRoot::GetMainCanvasXYScaler();
  // Guards the division below.
  if (reach <= 0) return;
  // With a reach of 1000, a room of 850 gives 0.85, while 700 would give 0.7 and is held at 0.8.
  const float fitted = std::clamp(room / reach, kSmallestScale, 1.0f);
  // The margin skips tiny corrections: at scale 0.9 a result of 0.897 is ignored and 0.89 is
  // taken.
  if (fitted < scale - 0.005f) node.SetScale(fitted);
}

void PreparePage::OnCreate() {
  ShowSong();
  ShowBest();
  ShowOffers();
  ShowProps();
  GameLogic::Instance().OnGameModeChanged.Bind(this, &PreparePage::OnGameModeChange);
}

void PreparePage::ShowSong() {
  const SongData& song = *GameDataMgr::Instance().playSongData;
  SetPlainText(GetNode().Get<Text>("Bg/MaskRoot/SongName"), song.Name);
  SetPlainText(GetNode().Get<Text>("Bg/Author"), song.Author);
  SpriteMgr::Instance().ShowCover(GetNode().Get<Image>("Bg/Cover"), song.Cover);
}

void PreparePage::ShowBest() {
  const Best best = BestOf(GameDataMgr::Instance().playSongData->SongId);
  GetNode()
      .Get<Text>("Bg/Score")
      .SetText(LanguageManager::ValidateText(
          fmt::format("{}<color=#FFD200>{}</color>", LanguageManager::GetString("best"), best.score)));
  // The first child of a star is its lit part. With 2 stars on record, those at index 0 and 1 are
  // lit.
  for (int index = 0; Node * star : GetNode().Get("StarList").Children())
    star->Children()[0]->SetActive(index++ < best.stars);
}

void PreparePage::ShowOffers() {
  Node& page = GetNode();
  // An imported level gets no endless switch in either channel, while a round for the blind box
  // loses it in the props channel alone.
  const bool imported = LevelManager::Instance().isDIY;
  page.Get("NotPropsChannel/EndlessRoot").SetActive(!imported);
  page.Get("PropsChannel/EndlessBtn")
      .SetActive(!imported && !DailyBlindBoxMgr::Instance().RoundCountsForBox(
                                  GameDataMgr::Instance().playSongData->SongId));
  page.Get("NotPropsChannel").SetActive(!PropsMgr::ChannelHasProps());
  page.Get("PropsChannel").SetActive(PropsMgr::ChannelHasProps());

  const std::vector<const PropData*> props = PropsMgr::SortedProps();
  // The cards already in the group set the limit: with 5 cards and 3 props the last two are
  // hidden, and props beyond the number of cards are not shown.
  for (std::size_t index = 0; Node * card : page.Get("PropsRoot/Group").Children()) {
    card->SetActive(index < props.size());
    // The index moves on here and not in the line above, so that both lines speak of the same
    // prop.
    if (index < props.size()) card->Require<PlayGamePropsItem>().Refresh(*props[index++]);
  }
}

void PreparePage::OnGameModeChange(GameMode /*mode*/) { ShowProps(); }

void PreparePage::ShowProps() {
  PropsMgr& props = PropsMgr::Instance();
  // Props need a channel that has them, a level that is not imported, and normal mode. The unlock
  // is tested separately, so a locked row is hidden without cancelling.
  const bool allowed = PropsMgr::ChannelHasProps() && !LevelManager::Instance().isDIY &&
                       GameLogic::Instance().GetGameMode() == GameMode::normal;
  GetNode().Get("PropsRoot").SetActive(allowed && props.IsPropUnlock());
  // Switching to endless also comes through here, so hiding the row goes together with
  // `CancelProps`.
  if (!allowed) return props.CancelProps();

  PropsGuideItem& guide = GetNode().Get<PropsGuideItem>("PropGuide");
  // Zero or less means that no prop needs explaining; `Init` is then not called.
  const int guidedProp = props.GetPropGuide();
  guide.SetActive(guidedProp > 0);
  if (guidedProp > 0) guide.Init(guidedProp);
}

}  // namespace lanefall::inline screens
