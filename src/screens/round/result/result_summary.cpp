/*
 * Draws the finished round and then plays it out, in two steps that need this order: Show stores
 * the counter, the takings and the mode, and Celebrate starts the routines that use them. The
 * coins are in the saved balance from the start. Show sets the counter back by the takings, and
 * BankCoins later brings it up to the balance, so that they seem to arrive.
 */
#include "screens/round/result/result_summary.h"

#include <algorithm>
#include <cmath>

#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/song_data.h"
#include "engine/base/random.h"
#include "engine/scene/fields.h"
#include "engine/text/unicode.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/text.h"
#include "engine/tween/tweens.h"
#include "play/round/game_logic.h"
#include "resources/audio_mgr.h"
#include "resources/sprite_mgr.h"
#include "ui/root/ui_resource_bar.h"
#include "ui/text/localization_text.h"

namespace lanefall::inline screens {
namespace {

constexpr int kMarks = 3;
constexpr double kMarkSeconds = 0.5;
constexpr float kCountSeconds = 0.8f;
constexpr float kPunch = 0.25f, kPunchSeconds = 0.35f;

// The burst takes the time between the two to reach the counter.
constexpr double kBurstStart = 0.5, kCoinsBanked = 1.3;
constexpr int kMostGoldRainCoins = 10;
constexpr Vec2 kScatterMin{-120, -120}, kScatterMax{120, 100};
constexpr float kFastestFlight = 0.5f, kSlowestFlight = 0.8f;

constexpr std::size_t kLongestName = 15, kShortenedName = 12;

GameDataMgr& Round() { return GameDataMgr::Instance(); }
bool Completed() { return Round().gameProcess == 1; }

// Counts characters and not bytes, so no letter is cut in two. A name of 15 stays whole; one of 16
// becomes its first 12 and three dots, which is 15 again.
std::string Shortened(const std::string& name) {
  if (CountCharacters(name) <= kLongestName) return name;
  return std::string(FirstCharacters(name, kShortenedName)) + "...";
}

}  // namespace

LANEFALL_COMPONENT(ResultSummary);

void ResultSummary::Show(UIResourceBar& counter) {
  counter_ = counter;
  takings_ = TakingsOfRound();
  endless_ = GameLogic::Instance().GetGameMode() == GameMode::endless;

  ShowSong();
  Part("Score").Require<Text>().SetNumber(Round().Score());
  Part("PerfectCount").Require<Text>().SetNumber(Round().perfectCount);
  Part("GreatCount").Require<Text>().SetNumber(Round().greatCount);
  Part("NewBest").SetActive(Round().newScore);
  // A round lost early may have no great hits either, so completion is asked for as well.
  Part("AllPerfect").SetActive(Completed() && Round().greatCount == 0);
  Part("StarGroup").SetActive(!endless_);
  Part("CrownGroup").SetActive(endless_);

  // The prop's doubling is kept for later, to be seen happening.
  const bool byProp = takings_.doubling == RoundTakings::Doubling::Prop;
  ShowReward(byProp ? takings_.Undoubled() : takings_.Total());
  // With a balance of 500 and takings of 40 the counter stands at 460 until the coins land.
  if (takings_.Total() > 0) counter.OnCoinUpdate(RecordDataMgr::Instance().Game_Coin() - takings_.Total());
}

void ResultSummary::ShowSong() const {
  const SongData& song = *Round().playSongData;
  SetPlainText(Part("SongName").Require<Text>(), Shortened(song.Name));
  if (!song.isDiy) SpriteMgr::Instance().ShowCover(Part("Cover").Require<Image>(), song.Cover);
}

void ResultSummary::ShowReward(int coins) const {
  // 40 coins read "+40" after a normal round and plain "40" after an endless one.
  Part("Reward").Require<Text>().SetText(fmt::format("{}{}", endless_ ? "" : "+", coins));
}

void ResultSummary::Celebrate() {
  if (!Completed()) AudioMgr::Instance().PlayOverlappingFx(Sound::kLost);
  Part("../Filter/1015").SetActive(Round().GameStar() == GameDataMgr::kMostStars);
  // The routines run side by side: the third mark lands after 1 s, the score is counted up after
  // 0.8 s, and the coins are banked after 1.3 s.
  StartRoutine(endless_ ? ShowResultCrown() : ShowResultStar());
  StartRoutine(CountScore());
  if (takings_.Total() > 0) StartRoutine(BankCoins());
}

Routine ResultSummary::ShowResultStar() {
  // The cap keeps LandMarks to the three marks it can name.
  const int earned = std::min(Round().GameStar(), kMarks);
  return LandMarks("Star", earned, [earned](int mark) { return mark == earned && Completed(); });
}

Routine ResultSummary::ShowResultCrown() {
  // The answer does not depend on the mark: at the most stars each crown lands with the fanfare,
  // otherwise none does. For stars only the last one has it, and only in a completed round.
  return LandMarks("Crown", std::min(GameLogic::Instance().EndlessNowLevel(), kMarks),
                   [](int) { return Round().GameStar() == GameDataMgr::kMostStars; });
}

// Text and function are taken by value, because the routine goes on after its caller has returned.
// With nothing earned the rays stay off and the loop does not run.
Routine ResultSummary::LandMarks(std::string kind, int earned, std::function<bool(int mark)> fanfare) {
  Part("Rays").SetActive(earned > 0);
  for (int mark = 1; mark <= earned; ++mark) {
    Part(fmt::format("{}{}/Won", kind, mark)).SetActive(true);
    AudioMgr::Instance().PlayOverlappingFx(Sound::kStar);
    if (fanfare(mark)) AudioMgr::Instance().PlayOverlappingFx(Sound::kWon);
    co_await Seconds(kMarkSeconds);
  }
}

Routine ResultSummary::CountScore() {
  Text& score = Part("Score").Require<Text>();
  // Show has already drawn the final score, so it is set back before the count.
  score.SetNumber(0);
  TweenNumber(&score, 0, static_cast<float>(Round().Score()), kCountSeconds,
              [&score](float value) { score.SetNumber(static_cast<int>(std::lround(value))); });
  co_await Seconds(kCountSeconds);
  if (Round().newScore) TweenPunch(Part("NewBest"), kPunch, kPunchSeconds);
}

Routine ResultSummary::BankCoins() {
  FlyGoldRainCoins();
  Part("GoldProp").SetActive(takings_.doubling != RoundTakings::Doubling::None);
  co_await Seconds(kBurstStart);
  Part("CoinBurst").SetActive(true);
  // Waits the remaining 0.8 s, so that the burst ends as the counter rises.
  co_await Seconds(kCoinsBanked - kBurstStart);
  // Here the prop's doubling becomes visible: Show drew the undoubled sum.
  ShowReward(takings_.Total());
  TweenPunch(Part("Reward"), kPunch, kPunchSeconds);
  counter_->OnCoinUpdate(RecordDataMgr::Instance().Game_Coin());
}

void ResultSummary::FlyGoldRainCoins() const {
  const Node& model = Part("CoinIcon");
  // Seeded with the score, so equal scores scatter their coins alike.
  Random scatter(Round().Score());
  // 3 gold give 3 coins, 25 give 10, and none gives none.
  for (int left = std::min(Round().GoldNum(), kMostGoldRainCoins); left > 0; --left) {
    Node& coin = model.Clone(model.Parent());
    const Vec2 offset{scatter.Range(kScatterMin.x, kScatterMax.x),
                      scatter.Range(kScatterMin.y, kScatterMax.y)};
    coin.SetAnchoredPosition(model.AnchoredPosition() + offset);
    coin.SetActive(true);
    // Each coin has its own flight time, so they arrive spread out. The slowest needs 0.8 s and is
    // in before the counter rises at 1.3 s.
    TweenWorldMove(coin, counter_->coinTextImage->WorldPosition(),
                   scatter.Range(kFastestFlight, kSlowestFlight))
        .SetEase(Ease::Linear)
        .OnComplete([&coin] { coin.SetActive(false); });
  }
}

}  // namespace lanefall::inline screens
