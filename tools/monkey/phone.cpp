#include "monkey/phone.h"

#include "core/const.h"
#include "core/en_us.h"
#include "core/records/record_keys.h"
#include "core/time/calendar.h"
#include "engine/base/registry.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "platform/folders.h"

namespace lanefall::monkey {
namespace fs = std::filesystem;
namespace {

void FillMediaFolders(const Settings& settings) {
  const fs::path baked = Folders(settings).serverTree / "android/resources";
  const auto song = ReadFile(baked / Const::GetSongPath("1004"));
  const auto cover = ReadFile(baked / Const::GetImagePath("1004"));
  if (!song || !cover) throw std::runtime_error("the content is not baked in " + baked.string());

  const fs::path &music = settings.device.music, &pictures = settings.device.pictures;
  ReplaceFile(music / "A whole song.mp3", *song);
  ReplaceFile(music / "Album/أغنية {0} 100% a_b|c.MP3", song->substr(0, song->size() * 3 / 4));
  ReplaceFile(music / "A moment.mp3", song->substr(0, song->size() / 50));
  ReplaceFile(music / "Not a song.mp3", *cover);
  ReplaceFile(music / "Empty.mp3", "");
  ReplaceFile(pictures / "Cover.jpg", *cover);
  ReplaceFile(pictures / "写真.jpeg", *cover);
  ReplaceFile(pictures / "Torn.jpg", cover->substr(0, 200));
}

std::string OfToday(std::string_view key) { return fmt::format("{}_{}", key, EnUs::ShortDate(LocalNow())); }

// A player of some days, past the guide.
void SetReturningPlayer(Preferences& save) {
  using namespace RecordKey;
  save.SetInt(kIsGuideFinish, 1);
  save.SetInt(kUserType, 1);
  save.SetString(kFirstLoginDay, EnUs::DateTime(LocalNow() - std::chrono::days(3)));
}

}  // namespace

Aim AimOf(std::uint64_t seed) {
  static constexpr Door kDoors[] = {Door::none, Door::dailyBox, Door::props, Door::freePeriod};
  const std::size_t turn = seed % std::size(kDoors);
  // The import windows differ by system.
  const std::optional<OperatingSystem> system = turn == 0   ? std::optional(OperatingSystem::Ios)
                                                : turn == 3 ? std::optional(OperatingSystem::Android)
                                                            : std::nullopt;
  return {kDoors[turn], system};
}

std::vector<std::string_view> AimedWindows(const Aim& aim) {
  std::vector<std::string_view> windows;
  switch (aim.door) {
    case Door::dailyBox:
      windows.push_back("BlindBoxRewardWnd");
      break;
    case Door::props:
      windows.push_back("GetPropWnd");
      break;
    case Door::freePeriod:
      windows.push_back("LimitTimeFreeWnd");
      break;
    case Door::none:
      break;
  }
  return windows;
}

Settings DrawPhone(Settings settings, const fs::path& folder, const Aim& aim, Chance& chance) {
  settings.data = folder / "data";
  settings.screen = DrawScreen(chance);
  settings.attribution = chance.OneIn(5)
                             ? chance.OneOf({AttributionSetting::Organic, AttributionSetting::Silent})
                             : AttributionSetting::Paid;
  // The doors of a day would close at midnight.
  if (chance.OneIn(5) && aim.door == Door::none) settings.clock = ParseLocalTime("2026-12-24T23:55:00");

  Settings::DeviceOverrides& device = settings.device;
  device.system = chance.OneIn(4) ? OperatingSystem::Ios : OperatingSystem::Android;
  if (aim.system) device.system = *aim.system;
  device.language = chance.OneOf({"English", "English", "Arabic", "ChineseSimplified", "German", "Hindi",
                                  "Japanese", "Portuguese", "Russian", "Thai", "Turkish", "Finnish"});
  device.country = chance.OneOf({"US", "US", "US", "BR", "DE", "EG", "GB", "IN", "JP", "MX", "RU", "VN"});
  // The free period is not offered to organic players or in the protected regions.
  if (aim.door == Door::freePeriod) {
    settings.attribution = AttributionSetting::Paid;
    if (device.country == "GB") device.country = "US";
  }
  device.sim = chance.OneIn(2) ? device.country : "";
  device.consent = chance.OneOf({ConsentRegion::Other, ConsentRegion::Gdpr, ConsentRegion::Unknown});
  device.memoryMb = chance.OneOf({1024, 4096, 8192});
  device.notch = chance.OneOf({0, 0, 48});
  device.music = folder / "music";
  device.pictures = folder / "pictures";
  FillMediaFolders(settings);
  return settings;
}

void DrawLaunch(Settings& settings, Chance& chance) {
  const auto answer = [&] { return chance.OneIn(5) ? PromptSetting::Refuse : PromptSetting::Accept; };
  settings.seed = chance.Next();
  settings.ads = chance.OneOf({AdsSetting::Fill, AdsSetting::Fill, AdsSetting::Empty, AdsSetting::Fail});
  settings.device.network = chance.OneIn(8) ? Reachability::None : Reachability::Wifi;
  settings.device.permissions = answer();
  settings.device.tracking = answer();
}

ScreenPixels DrawScreen(Chance& chance) {
  return chance.OneOf<ScreenPixels>({{540, 960}, {540, 960}, {540, 1200}, {768, 1024}, {360, 640}});
}

void DrawSave(Door aimed, Chance& chance) {
  using namespace RecordKey;
  if (chance.OneIn(4) && aimed == Door::none) return;
  Preferences& save = Shared<Preferences>();
  // A box of the day that one more round completes, which opens its reward from the result.
  if (aimed == Door::dailyBox || (aimed == Door::none && chance.OneIn(2))) {
    save.SetString(OfToday(kHasSongRandom), "1002/1007");
    save.SetInt(OfToday(fmt::format("{}1007", kDailySongStar)), 3);
    save.SetInt(OfToday(kDailyUsedLimitTimeFree), 1);
    // The box is for players of some days.
    SetReturningPlayer(save);
  }
  // A player who has come to the prepare page often enough today that the next result starts the free period.
  if (aimed == Door::freePeriod) {
    save.SetInt(OfToday(kDailyEnterPrepareWndCount), 100);
    SetReturningPlayer(save);
  }
  save.SetInt(kIsGuideFinish, 1);
  save.SetInt(kCoin, chance.OneOf({0, 90, 600, 20000}));
  save.SetInt(kStar, chance.OneOf({0, 2, 8, 40}));
  save.SetInt(kGamePlayStatistics, chance.Range(0, 12));
  // The test channel on which props are for sale, to a player with stars enough for them; the second was
  // given and is used up. A channel that another version of the game picked would be picked again.
  if (aimed == Door::props || (aimed == Door::none && chance.OneIn(3))) {
    save.SetString(kGameChannel, "tool2");
    save.SetString(kChannelPickVersion, Const::AppVersion);
    save.SetInt(kStar, 12);
    save.SetInt(fmt::format("{}_2", kGivePropsItemList), 1);
    SetReturningPlayer(save);
  }
  if (chance.OneIn(3) && aimed == Door::none) return;
  save.SetInt(kUserType, 1);
  save.SetInt(kIsPlayFirstGame, 1);
  save.SetString(kFirstLoginDay, EnUs::DateTime(LocalNow() - std::chrono::days(chance.Range(2, 30))));
}

}  // namespace lanefall::monkey
