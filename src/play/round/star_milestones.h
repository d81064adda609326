#pragma once

namespace lanefall::inline play {

// The kinds of `RewardData::RewardType`, which are also the keys of `RecordDataMgr::GetRewardDict`.
namespace MilestoneReward {
inline constexpr int kCoins = 1;
inline constexpr int kSong = 2;
inline constexpr int kSkin = 3;
}  // namespace MilestoneReward

// Grants every milestone of the table that the player's stars have reached, or failing those the next of the
// milestones that follow the table every ten stars. A song or a skin that cannot be given becomes coins.
void GrantStarMilestones();

}  // namespace lanefall::inline play
