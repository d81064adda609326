/*
 * Carries out the actions of the debug panel and words the answer for each. RunDebugDoor picks the
 * action by type; simple switches are flipped in place and longer ones have a helper above. Most
 * changes go to RecordDataMgr, some to stored records and some to plain members, while others
 * reach the ads manager, the engine or nodes under UIRoot. An empty answer means that there is no
 * help to show, which is also how number rows turn down bad input.
 */
#include "screens/home/debug/debug_doors.h"

#include <algorithm>

#include "core/const.h"
#include "core/en_us.h"
#include "core/game_log.h"
#include "core/language/language_manager.h"
#include "core/launch.h"
#include "core/records/record_data_mgr.h"
#include "core/tables/channel_data.h"
#include "core/tables/skin_data.h"
#include "core/tables/song_data.h"
#include "core/util/fps_util.h"
#include "engine/engine.h"
#include "engine/storage/preferences.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/text.h"
#include "play/round/auto_move.h"
#include "screens/home/debug/debug_wnd.h"
#include "screens/home/debug/log_console.h"
#include "services/ads/ad_network.h"
#include "services/ads/ads_manager.h"
#include "ui/root/ui_root.h"

namespace lanefall::inline screens {
namespace {

using namespace RecordKey;
using Type = DebugAttributeType;

// The place in this array decides the place in the panel, while the type's value decides the kind
// of row: AddCoin1000 (5) is a plain button and AddCoinx (100) has a number field. A new row also
// needs a case in RunDebugDoor.
constexpr DebugDoorAttribute kDoors[] = {
    {Type::AutoMove, "AutoMove", "自动跑"},
    {Type::AutoMoveWithClose, "AutoMoveWithClose", "自动跑<切屏自动取消>"},
    {Type::AllUnlockThreeStar, "AllUnlockThreeStar", "全部歌曲3星+解锁"},
    {Type::UnlockAllSkin, "UnlockAllSkin", "解锁所有皮肤"},
    {Type::ClearData, "ClearData", "清数据"},
    {Type::AddCoin1000, "AddCoin1000", "加1000钻"},
    {Type::ShowFrameRate, "ShowFrameRate", "显示帧率"},
    {Type::AdDebug, "AdDebug", "广告后门"},
    {Type::ChangeLanguage, "ChangeLanguage", "设置多语言"},
    {Type::ShowLog, "ShowLog", "开启Log"},
    {Type::ReloadConfig, "ReloadConfig", "切换语言读取配置表"},
    {Type::AdMax, "AdMax", "到达广告上限"},
    {Type::GreenBack, "GreenBack", "绿幕"},
    {Type::GreenItem, "GreenItem", "琴键绿幕"},
    {Type::ShowLogLibrary, "ShowLogLibrary", "打开log窗口"},
    {Type::Show_IpSongData, "Show_IpSongData", "打开关闭Ip表"},
    {Type::LineMove, "LineMove", "移動判定線"},
    {Type::ShowClickTime, "ShowClickTime", "显示点击时间"},
    {Type::ShowItemMusicLine, "ShowItemMusicLine", "显示音准线"},
    {Type::RemoveAdiTimes, "RemoveAdiTimes", "移除广告次数"},
    {Type::ShowNoIpMainWnd, "ShowNoIpMainWnd", "显示非Ip界面（需重启）"},
    {Type::noafChannel, "noafChannel", "关闭AF渠道返回判断"},
    {Type::AddCoinx, "AddCoinx", "加x钻"},
    {Type::AddStar, "AddStar", "加x星"},
    {Type::SetFrameRate, "SetFrameRate", "限x帧"},
    {Type::ChangeChannel, "ChangeChannel", "切换渠道"},
    {Type::AddTotalRevenue, "AddTotalRevenue", "每个广告增加价值(方便测试使用)"},
    {Type::AddOnceRevenue, "AddOnceRevenue", "增加单个插屏或者激励价值"},
    {Type::PasueGameTime, "PasueGameTime", "下次暂停时间"},
    {Type::ModiMusicBase, "ModiMusicBase", "调整音准基准线"},
    {Type::ChooseFestivals, "ChooseFestivals", "选择节日"},
};

// The index of a choice is what gets stored, so reordering these changes what an already stored
// choice selects.
constexpr FestivalChoice kFestivals[] = {{"移除后门影响", "移除后门影响"},
                                         {"关闭所有节日UI", "切无节日"},
                                         {"圣诞节日UI", "切圣诞"},
                                         {"狂欢节日UI", "切狂欢节"}};

// By `RegionOverride`.
constexpr std::array kRegionHelp{"移除后门对IP表的影响", "打开IP表", "打开中东屏蔽", "关闭IP表"};

constexpr int kAllStars = 3;
constexpr int kTestAdCap = 5;
constexpr int kLowestFrameRate = 10;
// Far enough below the largest int for whatever is earned afterwards.
constexpr long long kLargestTotal = 999'999'999;
// Dollars; the revenue totals are stored, and must stay finite.
constexpr double kLargestAddedRevenue = 1e6;
// Seconds; the lead-in grows with it.
constexpr float kLargestMusicOffset = 5;

RecordDataMgr& Records() { return RecordDataMgr::Instance(); }

// Switches a stored flag between 0 and 1 and tells whether it is now on.
bool Flip(std::string_view key) { return Records().SetRecordDataIntZeroOne(key) == 1; }
bool Flip(bool& flag) { return flag = !flag; }

// The sum is made in long long, as two ints could overflow before the clamp. A negative amount
// takes away, but not below zero: 500 and -800 give 0, and 999,999,000 and 5,000 give 999,999,999.
int Raised(int total, int amount) {
  return static_cast<int>(std::clamp(static_cast<long long>(total) + amount, 0LL, kLargestTotal));
}

// Both auto-play rows flip the same useAutoMove flag, so a tap on one row after the other turns it
// off again. The cancel setting is overwritten either way.
std::string FlipAutoPlay(bool endsWithPause) {
  AutoMove::Instance().outCancelAuto = endsWithPause;
  return Flip(AutoMove::Instance().useAutoMove) ? "自动跑开了" : "自动跑关了";
}

// The transaction lives until the function returns, so the two writes per song all fall inside it.
// The song id picks the entry within each list.
void UnlockAllSongs() {
  const Preferences::Transaction together(Shared<Preferences>());
  for (const SongData& song : SongDataManager::Instance().GetAllItem()) {
    Records().SetRecordDataInt(kUnlockSongList, 1, song.SongId);
    Records().SetRecordDataInt(kSongStarList, kAllStars, song.SongId);
  }
}

// Covers role skins and click effects, which have separate tables and separate unlock lists.
void UnlockAllSkins() {
  const Preferences::Transaction together(Shared<Preferences>());
  for (const SkinData& skin : SkinDataManager::Instance().GetAllItem())
    Records().SetRecordDataInt(kUnlockRoleSkinList, 1, skin.SkinId);
  for (const ClickEffectData& effect : ClickEffectDataManager::Instance().GetAllItem())
    Records().SetRecordDataInt(kUnlockEffectSkinList, 1, effect.SkinId);
}

// The node itself is the state: if one of this name is under the root the display is on and gets
// destroyed, otherwise it is created. No flag has to be kept in step.
std::string FlipFrameRateDisplay() {
  constexpr auto kName = "ShowFrameRate";
  Node& root = UIRoot::Instance().GetNode();
  if (Node* display = root.Find(kName)) {
    display->Destroy();
    return "不显示FPS";
  }
  Node::Create(kName, &root).AddComponent<FPSUtil>();
  return "显示FPS";
}

void ShowDebugText(bool show) {
  UIRoot::Instance().debugWnd->SetActive(show);
  UIRoot::Instance().debugTextObj->SetActive(show);
}

// The button's own active state is the switch. It is read again after the change, so the debug
// text appears and disappears together with the button.
void FlipLanguageButton() {
  Node& button = UIRoot::Instance().languageBtn->GetNode();
  button.SetActive(!button.ActiveSelf());
  button.Get<Text>("Text").SetText(LanguageManager::UsedLanguage());
  ShowDebugText(button.ActiveSelf());
}

// There may be no ad network, in which case nothing opens.
void ShowAdTestView() {
  if (const auto& network = AdsManager::Instance().adn) network->showDebugView();
}

// Steps through the region overrides and wraps round: a stored 0 becomes 1, and 3 becomes (3 + 1)
// % 4 = 0. The new value also picks the help line, so kRegionHelp must stay in the order of the
// stored values.
std::string CycleRegion() {
  const auto next =
      (Records().GetRecordDataInt(kShowIpSongDataDebugDoor) + std::size_t{1}) % kRegionHelp.size();
  Records().SetRecordDataInt(kShowIpSongDataDebugDoor, static_cast<int>(next));
  return kRegionHelp[next];
}

std::string FlipClickTimes() {
  const bool on = Flip(kShowSongClickTime);
  ShowDebugText(on);
  return on ? "开启log" : "关闭log";
}

// The flag takes effect in Launch at once, and is also written to the records as the text "true"
// or "false".
std::string FlipAttributionCheck() {
  const std::string state = Flip(Launch::Instance().CheckAfChannel) ? "true" : "false";
  Records().SetRecordDataStr(kAfChannelSwitch, state);
  return "af渠道判断状态：" + state;
}

std::string AddCoins(int amount) {
  Records().SetGame_Coin(Raised(Records().Game_Coin(), amount));
  return fmt::format("加钻石{}", amount);
}

std::string AddStars(int amount) {
  Records().SetGame_Star(Raised(Records().Game_Star(), amount));
  return fmt::format("加星星{}", amount);
}

// A rate below 10 is refused with an empty answer and the current limit stays; 10 itself is
// accepted.
std::string LimitFrameRate(int rate) {
  if (rate < kLowestFrameRate) return {};
  Engine::Current().targetFrameRate = rate;
  return fmt::format("帧率：{}", rate);
}

// The number is a zero-based row of the channel table, in the order in which DebugStatusLine lists
// them, so 0 picks the first. Rows outside the table are refused. The answer reads the channel
// back from the records instead of repeating the request.
std::string ChangeChannel(int row) {
  const ChannelDataManager& channels = ChannelDataManager::Instance();
  if (row < 0 || row >= channels.GetAllCount()) return {};
  Records().SetChannel(channels.GetAllItem()[row].Name);
  return "切换渠道:" + Records().GameChannel();
}

// Runs the action when the text parses as an integer. Otherwise the action is not called and the
// empty answer shows no help.
std::string WithInteger(std::string_view number, std::string (*action)(int)) {
  const std::optional<int> value = EnUs::ParseInt(number);
  return value ? action(*value) : "";
}

// Replaces the amount rather than adding to it, so entering 0 clears it. Text that does not parse,
// negative amounts and those above the limit leave it as it was; a NaN fails both comparisons. The
// answer is the stored revenue total in every case, so it does not tell whether the input was
// taken.
std::string SetAddedRevenue(double& added, std::string_view number) {
  const std::optional<double> dollars = EnUs::ParseDouble(number);
  if (dollars && *dollars >= 0 && *dollars <= kLargestAddedRevenue) added = *dollars;
  return "当前太极累计价值： " + EnUs::Number(Records().GetRevenue(kTotalAdsRevenueFlag));
}

// Accepts -5 to 5 inclusive, so the offset can go either way. A NaN fails the comparison and is
// ignored like text that does not parse.
void SetMusicOffset(std::string_view number) {
  const std::optional<float> seconds = EnUs::ParseFloat(number);
  if (seconds && std::abs(*seconds) <= kLargestMusicOffset) Records().debugMusicOffset = *seconds;
}

}  // namespace

std::span<const DebugDoorAttribute> DebugDoors() { return kDoors; }
std::span<const FestivalChoice> FestivalChoices() { return kFestivals; }

// The number text matters just to the rows that take one; the others ignore it. Cases that break
// out of the switch reach the empty answer at the end, and so leave the help line as it is.
std::string RunDebugDoor(DebugAttributeType type, std::string_view number) {
  switch (type) {
    case Type::AutoMove:
      return FlipAutoPlay(false);
    case Type::AutoMoveWithClose:
      return FlipAutoPlay(true);
    case Type::AllUnlockThreeStar:
      UnlockAllSongs();
      break;
    case Type::UnlockAllSkin:
      UnlockAllSkins();
      break;
    case Type::ClearData:
      // The game goes on from the empty save, showing what it holds and storing what is earned after it; the
      // next launch begins as a first one.
      Records().DeleteAll();
      return "数据清了";
    case Type::AddCoin1000:
      // Goes through the same capped addition as the free amount, but answers with its own fixed
      // line.
      AddCoins(1000);
      return "加1000钻";
    case Type::ShowFrameRate:
      return FlipFrameRateDisplay();
    case Type::AdDebug:
      ShowAdTestView();
      break;
    case Type::ChangeLanguage:
      FlipLanguageButton();
      break;
    case Type::ShowLog:
      // Lowers nothing by itself on a second tap: this sets the level to Debug and does not toggle
      // it. The ad test view opens along with it.
      GameLog::SetDebugLevel(EDebugLevel::Debug);
      ShowAdTestView();
      break;
    case Type::ReloadConfig:
      // The list of tables belongs to the panel's window, so nothing happens if that cannot be
      // found.
      if (DebugWnd* panel = DebugWnd::Find()) panel->ShowDebugPopPage();
      break;
    case Type::AdMax:
      // Both ad counters are set to the cap, whatever they held before.
      AdsManager::Instance().adiCount = AdsManager::Instance().advCount = kTestAdCap;
      return "广告上限变成5次了";
    case Type::GreenBack:
      Flip(Records().showGreen);
      break;
    case Type::GreenItem:
      Flip(Records().showGreenItem);
      break;
    case Type::ShowLogLibrary:
      LogConsole::Open();
      break;
    case Type::Show_IpSongData:
      return CycleRegion();
    case Type::LineMove:
      return Flip(kDebugLine) ? "移动判定线" : "不移动判定线";
    case Type::ShowClickTime:
      return FlipClickTimes();
    case Type::ShowItemMusicLine:
      return Flip(kShowPathItemDebugLine) ? "开启line" : "关闭line";
    case Type::RemoveAdiTimes:
      // Resets the count kept for the current day.
      Records().SetRecordDataForDayInt(kADIDailyCount, 0);
      break;
    case Type::ShowNoIpMainWnd:
      return fmt::format("强制开启主界面：{:d}", Flip(kShowNoIpMainWnd));
    case Type::noafChannel:
      return FlipAttributionCheck();
    case Type::AddCoinx:
      return WithInteger(number, AddCoins);
    case Type::AddStar:
      return WithInteger(number, AddStars);
    case Type::SetFrameRate:
      return WithInteger(number, LimitFrameRate);
    case Type::ChangeChannel:
      return WithInteger(number, ChangeChannel);
    case Type::AddTotalRevenue:
      return SetAddedRevenue(Records().addAdRevenue, number);
    case Type::AddOnceRevenue:
      return SetAddedRevenue(Records().addOnceRevenue, number);
    case Type::PasueGameTime:
      if (const auto seconds = EnUs::ParseFloat(number))
        Records().SetRecordDataFloat(kPauseGameTime, *seconds);
      break;
    case Type::ModiMusicBase:
      SetMusicOffset(number);
      break;
    // The choice is stored by DebugItem when the drop-down changes, so running the row has nothing
    // to do.
    case Type::ChooseFestivals:
      break;
  }
  return {};
}

// Lists each channel as name/percent, in table order, between the channel in use and the version.
std::string DebugStatusLine() {
  std::string line = fmt::format("当前渠道：{} 其他可选渠道：", Records().GameChannel());
  for (const ChannelData& channel : ChannelDataManager::Instance().GetAllItem())
    line += fmt::format("{}/{} ", channel.Name, EnUs::Number(channel.Percent));
  return fmt::format("{} Version：{}", line, Const::AppVersion);
}

}  // namespace lanefall::inline screens
