/*
 * Names the ad units that the manager and the mediation adapter load, show and report by. A unit
 * string is passed to the client as it stands, and the same string keys the per-unit records of
 * revenue and shows.
 */
#pragma once

#include <array>
#include <string_view>

namespace lanefall::inline services {

// This build's units with the mediation service.
namespace AdMaxType {
inline constexpr auto Reward_Android = "66ff770088119922";
inline constexpr auto Reward_Android1 = "33cc44dd55ee66ff";
inline constexpr auto Interstitial_android = "aa33bb44cc55dd66";
inline constexpr auto Banner_Android = "ee77ff880099a1b2";
inline constexpr auto OpenID = "9922aa33bb44cc55";
}  // namespace AdMaxType

// The order matters: when both units are ready with equal revenue, `RewardedUnitToShow` takes the
// one listed first.
inline constexpr std::array kRewardedUnits{AdMaxType::Reward_Android, AdMaxType::Reward_Android1};

inline constexpr std::array kNativeUnits{
    "cc55dd66ee77ff88", "ff880099a1b2c3d4", "88119922aa33bb44", "11aa22bb33cc44dd", "0099a1b2c3d4e5f6",
    "bb44cc55dd66ee77", "55ee66ff77008811", "dd66ee77ff880099", "22bb33cc44dd55ee", "44dd55ee66ff7700"};

}  // namespace lanefall::inline services
