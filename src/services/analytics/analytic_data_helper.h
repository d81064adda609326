#pragma once

#include <string>
#include <string_view>

#include "services/analytics/ad_analtic_data.h"

namespace lanefall::inline services {

// The words that events share, and the set-up of the analytics and attribution services.
class AnalyticDataHelper {
 public:
  // Property keys, for those who build their own maps.
  static constexpr auto IsFirst = "is_first";
  static constexpr auto Page = "page";
  static constexpr auto SongId = "song_id";
  static constexpr auto SongName = "song_name";
  static constexpr auto ButtonId = "button_id";
  static constexpr auto SkinId = "skin_id";
  static constexpr auto GameDuration = "game_duration";
  static constexpr auto Process = "process";
  static constexpr auto Star = "star";
  static constexpr auto FailReason = "fail_reason";
  static constexpr auto EventSituation = "event_situation";
  static constexpr auto AdsType = "ads_type";
  static constexpr auto ItemId = "item_id";
  static constexpr auto WeaponId = "weapon_id";
  static constexpr auto CatId = "cat_id";
  static constexpr auto NoteTime = "note_time";
  static constexpr auto NoteLine = "note_line";
  static constexpr auto NoteId = "note_id";
  static constexpr auto GameMode = "mode";
  static constexpr auto PkSum = "pksum";
  static constexpr auto WinRate = "winrate";
  static constexpr auto PkMode = "pkmode";
  static constexpr auto pkResult = "pkresult";
  static constexpr auto Crown = "crown";
  static constexpr auto tool = "tool";
  static constexpr auto cost = "cost";
  static constexpr auto albumId = "album";

  // The buttons of `button_click`.
  static constexpr auto ButtonId_Play = "000";
  static constexpr auto ButtonId_AdUnlock = "001";
  static constexpr auto ButtonId_CoinUnlock = "002";
  static constexpr auto ButtonId_Favourite = "003";
  static constexpr auto ButtonId_TryListen = "004";
  static constexpr auto ButtonId_Back = "100";
  static constexpr auto ButtonId_BackMain = "101";
  static constexpr auto ButtonId_NextSong = "102";
  static constexpr auto ButtonId_Replay = "103";
  static constexpr auto ButtonId_TagChange = "107";
  static constexpr auto ButtonId_ClickPrepareShop = "200";
  static constexpr auto ButtonId_UploadTex = "201";
  static constexpr auto ButtonId_HpAd = "202";
  static constexpr auto ButtonId_FreeSkin = "400";
  static constexpr auto ButtonId_FreeWeapon = "401";
  static constexpr auto ButtonId_FreeCat = "402";
  static constexpr auto ButtonId_NoEnough = "403";
  static constexpr auto ButtonId_Recommend = "405";
  static constexpr auto ButtonId_Revive = "500";
  static constexpr auto ButtonId_Guide = "501";
  static constexpr auto ButtonId_DIY = "502";
  static constexpr auto ButtonId_NextAd = "601";

  // The context of the latest ad request, under which the ad network's later answers are reported.
  static AdAnalticData& adData();
  // The page of the card whose song was previewed or unlocked last.
  static PageName& page();

  // Switches tracking on or off by `DefaultOpen`. With tracking on, it describes the device and the player
  // and starts the attribution. A step that fails throws.
  void Init();
  // Tells the analytics that a run has begun, and whether it is the installation's first. Dropped before the
  // analytics have been started.
  static void SetGameStart();

  // Decimal values kept in the stored settings as text that reads back to the very same value, whatever the
  // device's language. A key that is missing or holds no such text gives the fallback.
  static void SetDouble(std::string_view key, double value);
  static double GetDouble(std::string_view key, double fallback = 0);
  // The shortest text that reads back to `value`; "nan", "inf" and "-inf" for the values that are no numbers.
  static std::string DoubleToString(double value);
  // The whole text must be the number.
  static double StringToDouble(std::string_view text, double fallback = 0);

  // Whether this game tracks at all.
  bool DefaultOpen = true;
  // `DefaultOpen`, as the last `Init` found it.
  static inline bool OpenTrack = false;
};

}  // namespace lanefall::inline services
