#include "screens/round/prepare/prepare_page.h"

#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/song_data.h"
#include "economy/blind_box/daily_blind_box_mgr.h"
#include "economy/props/props_mgr.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/text.h"
#include "play/level/level_manager.h"
#include "play/round/game_logic.h"
#include "resources/sprite_mgr.h"
#include "screens/round/props/play_game_props_item.h"
#include "screens/round/props/props_guide_item.h"
#include "ui/text/localization_text.h"

namespace lanefall::inline screens {
namespace {

struct Best {
  int score, stars;
};

// A round that counts for the blind box is measured against that day's rounds.
Best BestOf(int songId) {
  if (const DailyBlindBoxMgr& box = DailyBlindBoxMgr::Instance(); box.RoundCountsForBox())
    return {box.SongBestScore(songId, box.BoxDay()), box.SongStars(songId, box.BoxDay())};
  RecordDataMgr& records = RecordDataMgr::Instance();
  return {records.GetRecordDataInt(RecordKey::kSongBestScore, songId),
          records.GetRecordDataInt(RecordKey::kSongStarList, songId)};
}

}  // namespace

LANEFALL_COMPONENT(PreparePage);

void PreparePage::OnCreate() {
  ShowSong();
  ShowBest();
  ShowOffers();
  ShowProps();
  GameLogic::Instance().OnGameModeChanged.Bind(this, &PreparePage::ShowProps);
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
  for (int index = 0; Node * star : GetNode().Get("StarList").Children())
    star->Children()[0]->SetActive(index++ < best.stars);
}

void PreparePage::ShowOffers() {
  Node& page = GetNode();
  const bool imported = LevelManager::Instance().isDIY;
  page.Get("NotPropsChannel/EndlessRoot").SetActive(!imported);
  page.Get("PropsChannel/EndlessBtn")
      .SetActive(!imported && !DailyBlindBoxMgr::Instance().RoundCountsForBox());
  page.Get("NotPropsChannel").SetActive(!PropsMgr::ChannelHasProps());
  page.Get("PropsChannel").SetActive(PropsMgr::ChannelHasProps());

  const std::vector<const PropData*> props = PropsMgr::SortedProps();
  for (std::size_t index = 0; Node * card : page.Get("PropsRoot/Group").Children()) {
    card->SetActive(index < props.size());
    if (index < props.size()) card->Require<PlayGamePropsItem>().Refresh(*props[index++]);
  }
}

void PreparePage::ShowProps() {
  PropsMgr& props = PropsMgr::Instance();
  const bool allowed = PropsMgr::ChannelHasProps() && !LevelManager::Instance().isDIY &&
                       GameLogic::Instance().GetGameMode() == GameMode::normal;
  GetNode().Get("PropsRoot").SetActive(allowed && props.IsPropUnlock());
  if (!allowed) return props.CancelProps();

  PropsGuideItem& guide = GetNode().Get<PropsGuideItem>("PropGuide");
  const int guidedProp = props.GetPropGuide();
  guide.SetActive(guidedProp > 0);
  if (guidedProp > 0) guide.Init(guidedProp);
}

}  // namespace lanefall::inline screens
