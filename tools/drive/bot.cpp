#include "drive/bot.h"

#include "core/round/game_data_mgr.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "engine/toolkit/input.h"
#include "play/level/level_manager.h"
#include "play/round/game_logic.h"
#include "play/tile/front_row.h"
#include "play/tile/gold_path_item.h"
#include "play/tile/hold_fill.h"
#include "play/tile/path_item.h"
#include "screens/home/rate/rate_wnd.h"
#include "screens/shop/gift/give_try_song.h"
#include "ui/window/window_manager.h"

namespace lanefall::drive {
namespace {

// Apart from the numbers that scripts give their fingers.
constexpr int kFirstFinger = 2000;
constexpr std::size_t kMostTouches = 8;
// How far a tile's edge is past the line when it is touched.
constexpr float kPressDepth = 30;

constexpr std::string_view kField = "PlayingWnd", kLoading = "LoadingWnd";
constexpr std::string_view kStartBlock = "GameStart";
constexpr std::string_view kAdButton = "HouseAd/Close";
constexpr std::string_view kGuideButton = "GuideWnd/Panel/GuideTex/PlayBtn";

float TouchLine() { return GameDataMgr::Instance().touchLinePos; }

}  // namespace

bool RoundIsOver() {
  return GameLogic::Instance().Stage() != GameStage::GamePlaying && !FindShown(kField) &&
         !FindShown(kLoading);
}

Vec2 AimAt(const PathItem& tile) {
  const float above = TouchLine() - tile.Y();
  return tile.GetNode().ToWorld(
      {tile.Path().CentreOffset(std::clamp(above, 0.0f, tile.Height())).value_or(0), above});
}

Bot::Bot() { touches_.reserve(kMostTouches); }

void Bot::LiftTaps() {
  std::erase_if(touches_, [](const Touch& touch) {
    if (!touch.hold) Shared<Input>().FingerUp(touch.finger);
    return !touch.hold;
  });
}

bool Bot::Act() {
  acted_ = false;
  FollowOrLift();
  switch (GameLogic::Instance().Stage()) {
    case GameStage::WaitPlaying:
      PressToStart();
      break;
    case GameStage::GameRevive:
      if (GameDataMgr::Instance().Hp() > 0 && !acted_) HitDueTiles();
      break;
    case GameStage::GamePlaying:
      HitDueTiles();
      break;
    case GameStage::GoldDown:
      CatchCoins();
      break;
    default:
      break;
  }
  return acted_;
}

void Bot::FollowOrLift() {
  std::erase_if(touches_, [this](const Touch& touch) {
    if (touch.hold && touch.hold->Held() && !touch.hold->Fill().CheckPressIsOver()) {
      Shared<Input>().FingerMove(touch.finger, AimAt(*touch.hold));
      return false;
    }
    Shared<Input>().FingerUp(touch.finger);
    return acted_ = true;
  });
}

void Bot::Press(Vec2 world, PathItem* hold) {
  if (touches_.size() == kMostTouches) return;
  touches_.push_back({kFirstFinger + presses_++, hold});
  Shared<Input>().FingerDown(touches_.back().finger, world);
  acted_ = true;
}

void Bot::PressToStart() {
  if (acted_) return;
  const Node* target = FindShown(kAdButton);
  if (!target) target = FindShown(kGuideButton);
  if (!target) target = FindShown(kStartBlock);
  if (target) Press(target->WorldRect().Center());
}

void Bot::HitDueTiles() {
  for (const Ref<PathItem>& tile : FrontRow::Tiles()) {
    if (!tile || !tile->Untouched() || tile->Y() > TouchLine() - kPressDepth) continue;
    Press(AimAt(*tile), tile->IsHold() ? tile.Get() : nullptr);
  }
}

void Bot::CatchCoins() {
  const Node* field = FindShown(kField);
  if (!field) return;
  for (const GoldPathItem* coin : field->GetComponentsInChildren<GoldPathItem>()) {
    const Node& node = coin->GetNode();
    const float above = TouchLine() - node.AnchoredPosition().y;
    if (coin->IsActiveAndEnabled() && !coin->Collected() && above > kPressDepth)
      Press(node.ToWorld({0, above}));
  }
}

void LoadSong(Driver& driver, int songId) {
  // A player would have left the last result, and what it put up.
  WindowManager::Close<GiveTrySong>();
  WindowManager::Close<RateWnd>();
  LevelManager::Instance().LoadLevel(songId);
  driver.UntilShown(kLoading);
  if (!driver.StepUntil([] { return FindShown(kStartBlock) && !FindShown(kLoading); })) {
    throw std::runtime_error("song " + std::to_string(songId) + " did not load");
  }
}

void StartRound(Driver& driver, Bot& bot) {
  if (!driver.StepUntil(
          [&] { return !bot.Act() && GameLogic::Instance().Stage() == GameStage::GamePlaying; })) {
    throw std::runtime_error("the round did not start");
  }
}

}  // namespace lanefall::drive
