#include "core/round/game_data_mgr.h"
#include "core/tables/global_data.h"
#include "economy/skins/role_skin_mgr.h"
#include "journeys/journey.h"
#include "play/round/scoring.h"
#include "support/folders.h"

namespace lanefall {
namespace {

// Every song that has a chart on the server, those of the albums too.
std::vector<int> SongIds() {
  std::vector<int> ids;
  std::error_code unbaked;
  for (const auto& chart :
       std::filesystem::directory_iterator(BakedFolder() / "server/android/resources/Notes", unbaked)) {
    ids.push_back(std::stoi(chart.path().stem()));
  }
  std::ranges::sort(ids);
  return ids;
}

class Catalogue : public Journey, public testing::WithParamInterface<int> {};

// The songs take the skins in turn, so that every style is played too, and each by a player of a manner of
// its own.
TEST_P(Catalogue, APersonClearsItAndEachTileCountsOnce) {
  settings.seed = GetParam();
  StartAtHome();
  const auto skins = SkinDataManager::Instance().GetAllItem();
  RoleSkinMgr::Instance().UnlockAndSelect(skins[GetParam() % skins.size()]);
  LoadSong(GetParam());
  Game().Play(240);

  const GameDataMgr& round = GameDataMgr::Instance();
  const auto notes = std::ssize(round.songNoteData);
  ASSERT_EQ(Stage(), GameStage::GameResult);
  EXPECT_THAT(Journaled("show_miss"), testing::IsEmpty());
  EXPECT_EQ(round.perfectCount + round.greatCount, notes);
  EXPECT_LE(round.largsetCombo, notes);
  EXPECT_EQ(round.GameStar(), 3);
  EXPECT_EQ(round.GoldNum(), ConfigInt(ConfigEntry::kGoldRainTiles));

  const auto hits = Game().Player().Hits();
  EXPECT_EQ(std::ssize(hits), notes);
  EXPECT_EQ(std::ranges::count_if(hits, &drive::Bot::Hit::perfect), round.perfectCount);
  int points = 0;
  for (const drive::Bot::Hit& hit : hits) points += HitPoints(hit.kind, hit.heldSeconds, hit.perfect);
  EXPECT_EQ(round.Score(), points);
}

INSTANTIATE_TEST_SUITE_P(Songs, Catalogue, testing::ValuesIn(SongIds()), testing::PrintToStringParamName());

}  // namespace
}  // namespace lanefall
