#include "monkey/errands.h"

namespace lanefall::monkey {

const std::vector<std::string_view>& AllWindows() {
  static const std::vector<std::string_view> kWindows = {
      "AlbumPopWnd",      "BlindBoxRewardWnd", "ConfirmWnd",  "DIYSearchWnd", "DailyBlindBoxWnd",
      "DebugWnd",         "FileChooserWnd",    "GetPropWnd",  "GiveTrySong",  "GuideWnd",
      "IOSDIYConfirmWnd", "LimitTimeFreeWnd",  "LoadingWnd",  "MainWnd",      "NoEnoughCoinWnd",
      "NoEnoughCoinWnd2", "PkMatchWnd",        "PkResultWnd", "PlayGameWnd",  "PlayingWnd",
      "RateWnd",          "ResultWnd",         "ReviveWnd",   "SearchPopWnd"};
  return kWindows;
}

const std::vector<Errand>& Errands() {
  constexpr std::string_view kSongs = "BottomToggleGroup/Song";
  constexpr std::string_view kImport = "scroll ImportTile/CardBtn";
  constexpr std::string_view kKnock = "MainWnd/DebugClick";
  // The box of the day stands in the list of every song only.
  constexpr std::string_view kEverySong = "Filter/TabBg/Content/All";
  static const std::vector<Errand> kErrands = {
      {"RateWnd", {kSongs, "Filter/SettingBtn", "scroll RatingUsBtn"}},
      {"ConfirmWnd", {kSongs, "Filter/SettingBtn", "scroll VisualBtn"}},
      {"DIYSearchWnd", {"BottomToggleGroup/Search", kImport}, OperatingSystem::Android},
      // A home without the search tab has a search button instead.
      {"DIYSearchWnd", {kSongs, "Filter/SearchBtn"}},
      {"FileChooserWnd", {"BottomToggleGroup/Search", kImport}, OperatingSystem::Ios},
      {"IOSDIYConfirmWnd", {"BottomToggleGroup/Search", kImport, "Song/Name"}, OperatingSystem::Ios},
      // Only a save whose box of the day lacks one round has the reward offered by the result.
      {"BlindBoxRewardWnd",
       {kSongs, kEverySong, "scroll DailyBlindBox", "PlayGameBtn01", "await ResultWnd",
        "scroll DailyBlindBoxItemCell/Card/GetBtn"}},
      // Only a save that has come to the prepare page often enough today has the free period start at the
      // result of a round with a star.
      {"LimitTimeFreeWnd", {kSongs, "Buttons/PlayBtn", "await LimitTimeFreeWnd"}},
      {"DailyBlindBoxWnd", {kSongs, kEverySong, "scroll DailyBlindBox"}},
      {"PkMatchWnd", {"BottomToggleGroup/Pk", "Tier1/PlayBtn"}},
      // A match has one life, so it ends soon enough whoever plays it.
      {"PkResultWnd", {"BottomToggleGroup/Pk", "Tier1/PlayBtn", "await PkResultWnd"}},
      // On the test channel that sells props, one that is not in stock offers itself.
      {"GetPropWnd", {kSongs, "Buttons/PlayBtn", "PropsRoot/Group/Card2"}},
      {"DebugWnd", {kKnock, kKnock, kKnock, kKnock, kKnock, kKnock, kKnock, kKnock, kKnock, kKnock}},
  };
  return kErrands;
}

}  // namespace lanefall::monkey
