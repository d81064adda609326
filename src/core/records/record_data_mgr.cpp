/*
 * Prepares the player's records at launch and gives the best known ones typed accessors over
 * `RecordStore`. `InitRecordData` first settles whether this is a first launch, then fills in
 * defaults, the channel, the rating prompt and the click effect. It reads configuration values and
 * the skin table, so both must be loaded before it. The first launch's date, stored here, later
 * decides who counts as a new user.
 */
#include "core/records/record_data_mgr.h"

#include <algorithm>
#include <limits>

#include "core/en_us.h"
#include "core/launch.h"
#include "core/tables/global_data.h"
#include "core/tables/skin_data.h"
#include "core/time/calendar.h"
#include "engine/storage/preferences.h"

namespace lanefall::inline core {
namespace {

using namespace RecordKey;

constexpr int kFirstLaunchAdCount = 3;
constexpr int kLaterAdCount = 2;
constexpr int kRatePromptsADay = 2;
constexpr double kNewUserSeconds = 24 * 60 * 60;

}  // namespace

void RecordDataMgr::InitRecordData() {
  // A launch that is cut short must not leave half of a first launch's values.
  const Preferences::Transaction together(Shared<Preferences>());

  // Must be read before `InitFirstLaunch`, which sets the record to 1 and so makes every later
  // launch an ordinary one.
  Launch::Instance().isFirst = GetRecordDataInt(kUserType) == 0;
  if (Launch::Instance().isFirst) {
    // A count of 0 is raised to 2 only while no ad date is stored. Once there is a date, 0 is left
    // alone.
    InitFirstLaunch();
  } else if (GetRecordDataInt(kPrepareAdiCount) == 0 && GetRecordDataStr(kPrepareAdiTime).empty()) {
    SetRecordDataInt(kPrepareAdiCount, kLaterAdCount);
  }
  // Starts level with the stored total, so the two differ only after a change made during this
  // run.
  lastStarNum = Game_Star();
  SetGameChannel(GetRecordDataStr(kGameChannel));
  ArmRatePrompt();
  // The flag makes this happen once per save. Without it each launch would overwrite a stored
  // offset with the configured default.
  if (GetRecordDataInt(kIsAdjustMusicOffset) == 0) {
    SetRecordDataFloat(kMusicAdjustOffset, ConfigValue(ConfigEntry::kDefaultMusicOffset));
    SetRecordDataInt(kIsAdjustMusicOffset, 1);
  }
  MatchClickEffectToSkin();
  isInit = true;
}

void RecordDataMgr::InitFirstLaunch() {
  SetRecordDataInt(kUserType, 1);
  // Midnight is stored, not the moment of launch, so the 24 hours of `IsNewUser` end with the
  // first calendar day: someone who starts at 18:00 is new for about six hours.
  SetRecordDataStr(kFirstLoginDay, EnUs::DateTime(MidnightOf(LocalNow())));
  SetRecordDataInt(kPrepareAdiCount, kFirstLaunchAdCount);
  SetRecordDataInt(kReviveWill, 1);
}

void RecordDataMgr::ArmRatePrompt() {
  const bool promptsLeft = GetRecordDataForDayInt(kRateTodayCount, kRatePromptsADay) >= 1;
  SetRecordDataForDayInt(kStartGameGetFullStarCount, 0);
  // Stores 1 only if a prompt is left today and `kIsGoRateUs` is still 0. A day without a count
  // begins with two prompts.
  SetRecordDataInt(kStartGameForRateCount, promptsLeft && GetRecordDataInt(kIsGoRateUs) == 0);
}

void RecordDataMgr::MatchClickEffectToSkin() {
  const SkinDataManager& skins = SkinDataManager::Instance();
  const SkinData* skin = skins.GetSelected();
  // A selection that finds no skin falls back to the configured default. If that is missing too,
  // the stored effect stays as it was.
  if (!skin) skin = skins.GetItem(ConfigInt(ConfigEntry::kDefaultSkin));
  if (skin) SetRecordDataInt(kSelectedEffectSkin, skin->ClickEffectId);
}

int RecordDataMgr::Game_Coin() { return GetRecordDataInt(kCoin); }
void RecordDataMgr::SetGame_Coin(int coins) { SetRecordDataInt(kCoin, std::max(coins, 0)); }

int RecordDataMgr::Game_Star() { return GetRecordDataInt(kStar); }
void RecordDataMgr::SetGame_Star(int stars) {
  // Going from 10 to 12 stars notes 10. Writing 12 again must not replace it, hence the
  // comparison, and the old total has to be read before the new one is stored.
  if (stars != Game_Star()) lastStarNum = Game_Star();
  SetRecordDataInt(kStar, stars);
}

int RecordDataMgr::Game_Crown() { return GetRecordDataInt(kCrown); }
void RecordDataMgr::SetGame_Crown(int crowns) { SetRecordDataInt(kCrown, crowns); }

int RecordDataMgr::GamePlayStatisticsCount() { return GetRecordDataInt(kGamePlayStatistics); }
void RecordDataMgr::SetGamePlayStatisticsCount(int rounds) { SetRecordDataInt(kGamePlayStatistics, rounds); }

bool RecordDataMgr::Vibrate() { return GetRecordDataInt(kSettingVibrate) == 0; }
void RecordDataMgr::SetVibrate(bool on) { SetRecordDataInt(kSettingVibrate, !on); }

bool RecordDataMgr::SoundEffect() { return GetRecordDataInt(kSettingSoundEffect) == 0; }
void RecordDataMgr::SetSoundEffect(bool on) { SetRecordDataInt(kSettingSoundEffect, !on); }

bool RecordDataMgr::CameraShake() { return GetRecordDataInt(kSettingCameraShake) == 0; }
void RecordDataMgr::SetCameraShake(bool on) { SetRecordDataInt(kSettingCameraShake, !on); }

bool RecordDataMgr::VisualEffect() { return GetRecordDataInt(kSettingVisualEffect) == 0; }
void RecordDataMgr::SetVisualEffect(bool on) { SetRecordDataInt(kSettingVisualEffect, !on); }

bool RecordDataMgr::LineMove() { return GetRecordDataInt(kLineMoveSwitch) == 1; }
void RecordDataMgr::SetLineMove(bool on) { SetRecordDataInt(kLineMoveSwitch, on); }

int RecordDataMgr::SelectedSkinId() {
  return GetRecordDataInt(kSelectedRoleSkin, 0, ConfigInt(ConfigEntry::kDefaultSkin));
}

void RecordDataMgr::SetDIYTex(std::string_view path, bool loaded) {
  // The path first, so that those who hear of the switch find it.
  SetRecordDataStr(kUseDiyTexPath, path);
  SetRecordDataInt(kUseDiyTex, loaded);
}

void RecordDataMgr::ClearDIYTex() { SetDIYTex({}, false); }

std::optional<double> RecordDataMgr::SecondsSinceFirstLaunch() {
  const std::optional<double> age = SecondsSince(GetRecordDataStr(kFirstLoginDay));
  // Infinity exceeds the one-day limit, so setting the clock back before the first day does not
  // make the player new again.
  if (age && *age < 0) return std::numeric_limits<double>::infinity();
  return age;
}

// A first day that does not read as a date counts as age 0, so such a player is treated as new.
bool RecordDataMgr::IsNewUser() { return SecondsSinceFirstLaunch().value_or(0) <= kNewUserSeconds; }

}  // namespace lanefall::inline core
