#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/analytics/event_data.h"
#include "services/analytics/event_relay.h"

namespace lanefall::inline services {

// What an ad was for, as the reports number it.
enum class AdSituation {
  None = 0,
  UnlockSong = 1,
  NextSong = 2,
  UnlockSkin = 3,  // or a click effect
  Revive = 4,
  ResultInterstitial = 5,
  ReviveInterstitial = 7,
  ImportSlot = 11,
  ExtraLife = 12,
  PropsOrCoins = 13,
  DailySong = 14,
  DailyCoins = 15,
  Substitute = 16,  // an interstitial in place of a rewarded ad
};

enum class AdKind { None = 0, Interstitial = 1, Rewarded = 2 };

// The context of one ad request.
struct AdAnalticData {
  PageName page{};
  AdSituation event_situation = AdSituation::None;
  AdKind ads_type = AdKind::None;
  // The skin or click effect that the ad unlocks.
  int item_id = 0;
  // No event carries this.
  AdPosition adPosition{};
  // Its ad has been displayed, or its failure reported. Whatever the ad network answers after that, such as a
  // retried load in the background, is no longer this request's to report.
  bool isSettled = false;

  bool ContainsData() const { return !page.text.empty() && event_situation != AdSituation::None; }
  // The page, situation and kind, and "fail_reason" if there is an error.
  EventData GetPostData(std::string_view errorCode = {}) const;
  // The page, situation and item.
  EventData GetPostDataWithItem() const;
  std::optional<EventData> GetUmengPostData() const;
};

}  // namespace lanefall::inline services
