#pragma once

#include <string_view>

#include "services/analytics/event_data.h"

namespace lanefall::inline services {

// The place that an ad was asked for at, and the kind of place that is.
struct AdPosition {
  std::string_view word{};
  std::string_view type{};
};

// Hands events to the second analytics service, and holds that service's words for the places of ads.
class UMengHelper {
 public:
  static constexpr AdPosition kHomeCard{"main_song", "song"};
  static constexpr AdPosition kResultCard{"result_song", "song"};
  static constexpr AdPosition kSearchTile{"search", "song"};
  static constexpr AdPosition kNextSong{"result_song", "result"};
  static constexpr AdPosition kExtraLife{"prepare", "prepare"};
  static constexpr AdPosition kPrepareSkin{"prepare_skin", "prepareskin"};
  static constexpr AdPosition kRevive{"reviveWnd", "revive"};
  static constexpr AdPosition kShopSkin{"shop_skin", "shopSkin"};
  static constexpr AdPosition kAddProp{"addtool", "addtool"};
  static constexpr AdPosition kShortfallUnlock{"noEnoughCoin_song", "noEnoughCoinForSong"};
  static constexpr AdPosition kShortfallCoins{"noEnoughCoin_song", "noEnoughCoin"};
  static constexpr AdPosition kDailyCoins{"main", "main_song"};

  // Marks the event with whether this is the first launch.
  static void FireEvent(std::string_view name, EventData data = {});
  // Dropped unless the service is ready. Numbers of 64 bits go as numbers, and every other value as a text.
  static void LogEvent(std::string_view name, const EventData& param);
};

}  // namespace lanefall::inline services
