/*
 * Compares the player's star total with the milestones and hands out what is due. Claim tests and
 * marks a milestone, and the giving functions change the records and note the gift in
 * GetRewardDict. That dictionary is cleared first, so it describes one call alone and also tells
 * whether the table gave anything. All of it runs inside one preferences transaction.
 */
#include "play/round/star_milestones.h"

#include "core/global_func.h"
#include "core/records/record_data_mgr.h"
#include "core/tables/reward_data.h"
#include "core/tables/skin_data.h"
#include "core/tables/song_data.h"
#include "economy/skins/role_skin_mgr.h"
#include "engine/base/random.h"
#include "engine/storage/preferences.h"
#include "services/analytics/sdk_mgr.h"

namespace lanefall::inline play {
namespace {

constexpr int kConsolationCoins = 150;
constexpr int kStarsBetweenExtras = 10;
constexpr int kExtraMilestones = 399;

RecordDataMgr& Records() { return RecordDataMgr::Instance(); }

// True, once, for a milestone that has been reached.
bool Claim(int stars) {
  // The mark is stored under the milestone's own star number, so each number can be claimed once,
  // and two milestones with the same number would share it.
  if (Records().Game_Star() < stars || Records().GetRecordDataInt(RecordKey::kGetRewardStarNum, stars))
    return false;
  Records().SetRecordDataInt(RecordKey::kGetRewardStarNum, 1, stars);
  return true;
}

void GiveCoins(int coins) {
  Records().SetGame_Coin(Records().Game_Coin() + coins);
  // Adds up over the call, so two consolations appear as 300.
  Records().GetRewardDict[MilestoneReward::kCoins] += coins;
}

void GiveSong(int songId) {
  const SongData* song = SongDataManager::Instance().GetItem(songId);
  // Tested before the song is marked below, or the song would look already owned and turn into
  // coins.
  if (!song || song->UnlockType == SongDataUnlockType::Free || GlobalFunc::IsSongUnlocked(songId)) {
    return GiveCoins(kConsolationCoins);
  }
  GlobalFunc::MarkSongUnlocked(songId);
  Records().GetRewardDict.emplace(MilestoneReward::kSong, songId);
}

void GiveSkin() {
  std::vector<const SkinData*> locked;
  for (const SkinData& skin : SkinDataManager::Instance().GetAllItem()) {
    if (RoleSkinMgr::Instance().IsLocked(skin)) locked.push_back(&skin);
  }
  // Leaves Pick at least one skin to choose from.
  if (locked.empty()) return GiveCoins(kConsolationCoins);
  const SkinData& skin = *Shared<Random>().Pick(locked);
  RoleSkinMgr::Instance().Unlock(skin);
  Records().GetRewardDict.emplace(MilestoneReward::kSkin, skin.SkinId);
}

}  // namespace

void GrantStarMilestones() {
  Preferences::Transaction together(Shared<Preferences>());
  Records().GetRewardDict.clear();
  const auto table = RewardDataManager::Instance().GetAllItem();
  for (const RewardData& milestone : table) {
    if (!Claim(milestone.StarNum)) continue;
    if (milestone.RewardType == MilestoneReward::kCoins) GiveCoins(milestone.RewardSum);
    if (milestone.RewardType == MilestoneReward::kSong) GiveSong(milestone.RewardSum);
    if (milestone.RewardType == MilestoneReward::kSkin) GiveSkin();
    SdkMgr::SendShuShuEvent(Event_DataType::get_starreward, {{"starnum", std::to_string(milestone.StarNum)}});
  }
  // The row check also protects back() below, which needs one.
  if (table.empty() || !Records().GetRewardDict.empty()) return;

  // With a last row at 200 stars, the extras stand at 210, 220 and so on up to 4190. The lowest
  // unclaimed one is granted and ends the call, so a player who has passed three needs three
  // calls.
  for (int extra = 1; extra <= kExtraMilestones; ++extra) {
    if (Claim(table.back().StarNum + extra * kStarsBetweenExtras)) return GiveCoins(kConsolationCoins);
  }
}

}  // namespace lanefall::inline play
