#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/records/record_keys.h"
#include "core/records/record_store.h"
#include "core/singleton.h"

namespace lanefall::inline core {

// What the debug panel may store in place of the two region tests.
enum class RegionOverride { None = 0, Both = 1, ArabicOnly = 2, Neither = 3 };

// Everything that the player keeps between runs: the records by name (record_store.h), the best known of them
// as properties, and what follows from them about the player's region and channel.
class RecordDataMgr : public Singleton<RecordDataMgr>, public RecordStore {
 public:
  // Stores a first launch's values, picks the channel and arms this launch's rating prompt. The start
  // sequence calls it once, when the configuration is loaded.
  void InitRecordData();

  // Totals. Coins never go below 0.
  int Game_Coin();
  void SetGame_Coin(int coins);
  int Game_Star();
  void SetGame_Star(int stars);
  int Game_Crown();
  void SetGame_Crown(int crowns);
  int GamePlayStatisticsCount();
  void SetGamePlayStatisticsCount(int rounds);

  // Settings. All but the moving touch line are on until changed.
  bool Vibrate();
  void SetVibrate(bool on);
  bool SoundEffect();
  void SetSoundEffect(bool on);
  bool CameraShake();
  void SetCameraShake(bool on);
  bool VisualEffect();
  void SetVisualEffect(bool on);
  bool LineMove();
  void SetLineMove(bool on);

  // The skin that the player wears, or the default one.
  int SelectedSkinId();
  // Notes the picture that the player chose as the background, which is in use only if it loaded.
  void SetDIYTex(std::string_view path, bool loaded);
  void ClearDIYTex();

  // How long ago the day of the first launch began, or nothing when the record does not read as a date. A day
  // that the clock has not reached is one that it has been set back from since: the player is no newcomer,
  // and the answer is infinity, longer than any wait.
  std::optional<double> SecondsSinceFirstLaunch();
  // At most a day has passed since the midnight before the first launch.
  bool IsNewUser();

  // The ip region gets a smaller catalogue and fewer offers: five countries, and every install that no
  // campaign is known to have brought. With `removeAsia` this tests for the Arabic region instead.
  bool IsInIp(bool removeAsia = false);
  bool IsInArabicRegion() { return IsInIp(true); }
  // Whether the player is in a country, by SIM, address, locale or, failing those, language. Nobody in the ip
  // region is, unless `removeInIpApi`.
  bool IsInTargetIp(std::string_view targetIp, bool removeInIpApi = false);

  // The test channel: the variant of the game that this player gets (see `Const::defaultChannel`).
  const std::string& GameChannel() const { return gameChannel_; }
  // Keeps `stored` while the version and the channel table stay the same. Otherwise a new player draws a
  // channel by the table's shares, and one who has updated the game falls to the default.
  void SetGameChannel(std::string stored);
  // Forces a channel.
  void SetChannel(std::string channel);

  // Today's ad revenue in dollars. A write that reaches one of the five steps of the player's country raises
  // `OnRevenueStep` for it, once a day, whatever the order of the steps.
  double PlayerRevenue();
  void SetPlayerRevenue(double total);
  // The analytics event's name, and the total.
  Event<const std::string&, double> OnRevenueStep;

  // Shared for the length of the run, and not stored.

  bool isInit = false;
  // The star total before its last change.
  int lastStarNum = 0;
  // What the last check of the star milestones granted: an amount or an id for each reward type.
  std::map<int, int> GetRewardDict;
  // The result window's.
  int ShowResultCount = 1;
  int nowRecommendIndex = 0;
  int lastResultShowItem = 0;
  int showAdiRevive = 0;
  bool showAddPopWnd = false;
  // The round's.
  bool isShowGameShop = true;
  bool isUseFixedUpdate = false;
  float musicOffset = -0.19f;
  // The device's memory tier, and the day's ad value for a thousand impressions.
  int Ram = 0;
  double ecpm = 0;
  bool iosChannelSwtich = true;
  // The debug panel's.
  bool showGreen = false;
  bool showGreenItem = false;
  float debugMusicOffset = 0;
  double addAdRevenue = 0;
  double addOnceRevenue = 0;

 private:
  void InitFirstLaunch();
  void ArmRatePrompt();
  void MatchClickEffectToSkin();

  std::string gameChannel_;
};

}  // namespace lanefall::inline core
