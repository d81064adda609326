#include "drive/bot.h"

#include "core/round/game_data_mgr.h"
#include "core/tables/global_data.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "engine/engine.h"
#include "engine/toolkit/input.h"
#include "play/field/playing_com.h"
#include "play/level/level_manager.h"
#include "play/round/game_logic.h"
#include "play/tile/front_row.h"
#include "play/tile/gold_path_item.h"
#include "play/tile/hold_fill.h"
#include "play/tile/path_item.h"
#include "play/tile/vague_area.h"
#include "play/turning/change_mesh_image_vague.h"
#include "screens/home/rate/rate_wnd.h"
#include "screens/shop/gift/give_try_song.h"
#include "ui/root/ui_root.h"
#include "ui/window/window_manager.h"

namespace lanefall::drive {
namespace {

// Apart from the numbers that scripts give their fingers.
constexpr int kFirstFinger = 2000;
// Two hands' worth, and room for a script's own.
constexpr int kMostFingers = 8;
// How far a coin is past the line when it is touched.
constexpr float kPressDepth = 30;
// A frame of the driver's clock, and how many of them a press may take to arrive: it is seen in one frame,
// made in the next, and the tile goes on falling meanwhile.
constexpr float kFrame = 1.0f / 60;
constexpr float kFramesToArrive = 3;
// A device may stall for this long between two frames, and the tile falls on meanwhile: a touch left to the
// last frames before a tile passes would come after it.
constexpr float kStall = 0.1f;
// A press this near the edge of perfect could go either way, so a person's hand is not put there.
constexpr float kUnsure = 8;

constexpr std::string_view kField = "PlayingWnd", kLoading = "LoadingWnd";
constexpr std::string_view kStartBlock = "GameStart";
constexpr std::string_view kAdButton = "HouseAd/Close";
constexpr std::string_view kGuideButton = "GuideWnd/Panel/GuideTex/PlayBtn";

float TouchLine() { return GameDataMgr::Instance().touchLinePos; }
float PerfectDistance() { return ConfigValue(ConfigEntry::kPerfectDistance); }
float Speed() { return GameLogic::Instance().MoveSpeed(); }

// The canvas units of the play field, in the world's pixels.
Vec2 ToWorld(float x, float height) {
  const float scale = Engine::Current().ScreenSize().y / UIRoot::GetMainCanvasV2Y();
  return Vec2(x, height) * scale;
}

// A point of a tile, `height` above the bottom of the lane, `across` tile widths from its strip's middle.
Vec2 OnTile(const PathItem& tile, float height, float across) {
  const float above = height - tile.Y();
  const float middle = tile.Path().CentreOffset(std::clamp(above, 0.0f, tile.Height())).value_or(0);
  return tile.GetNode().ToWorld({middle + across * tile.Width(), above});
}

// How far below a tile's bottom edge its hit area reaches.
float Below() { return PlayingCom::TapLength() * ConfigValue(ConfigEntry::kExtraHitArea); }

// How far above a tile's bottom edge a press on it counts: to the top of its hit area, and on a hold only
// near enough to its start.
float Above(const PathItem& tile) {
  const float top = tile.Height() + tile.DelayOffset();
  return tile.IsHold() ? std::min(top, 1.5f * tile.itemData->DefaultLength + tile.DelayOffset()) : top;
}

bool IsPerfect(float height) { return std::abs(height - TouchLine()) <= PerfectDistance(); }

}  // namespace

Manner::Manner(std::uint64_t seed) {
  Random random(seed * 7919 + 17);
  reach = random.Range(0.8f, 1.5f);
  liftsEarly = random.Range(0.05f, 0.3f);
  earlyBy = random.Range(0.05f, 0.3f);
  lag = random.Range(0.01f, 0.05f);
  rests = random.Range(0.005f, 0.03f);
  doubles = random.Range(0.005f, 0.03f);
}

bool RoundIsOver() {
  return GameLogic::Instance().Stage() != GameStage::GamePlaying && !FindShown(kField) &&
         !FindShown(kLoading);
}

Vec2 AimAt(const PathItem& tile) { return OnTile(tile, TouchLine(), 0); }

Bot::Bot(std::uint64_t seed) : manner_(seed), random_(seed) {
  taps_.reserve(kMostFingers);
  holds_.reserve(kMostFingers);
  loose_.reserve(kMostFingers);
  aims_.reserve(4 * kMostFingers);
}

int Bot::FingersDown() const {
  int down = static_cast<int>(taps_.size() + loose_.size()) + (thumb_ ? 1 : 0);
  for (const HoldTouch& touch : holds_) down += (touch.finger.id != 0) + (touch.second ? 1 : 0);
  return down;
}

void Bot::Press(Finger& finger, Vec2 world) {
  finger.id = kFirstFinger + presses_++;
  finger.at = world;
  Shared<Input>().FingerDown(finger.id, world);
  acted_ = true;
}

void Bot::Lift(const Finger& finger) {
  if (finger.id == 0) return;
  Shared<Input>().FingerUp(finger.id);
  acted_ = true;
}

void Bot::LiftTaps() {
  for (const TapTouch& tap : taps_) Lift(tap.finger);
  taps_.clear();
  for (const Finger& finger : loose_) Lift(finger);
  loose_.clear();
  if (thumb_) Lift(*std::exchange(thumb_, std::nullopt));
  for (HoldTouch& touch : holds_) {
    if (touch.second) Lift(*std::exchange(touch.second, std::nullopt));
  }
}

bool Bot::Act() {
  acted_ = false;
  const GameStage stage = GameLogic::Instance().Stage();
  // A new round.
  if (stage == GameStage::WaitPlaying && std::exchange(inRound_, false)) hits_.clear();
  if (stage == GameStage::GamePlaying) inRound_ = true;

  FollowOrLift();
  switch (stage) {
    case GameStage::WaitPlaying:
      PressToStart();
      break;
    case GameStage::GameRevive:
      if (GameDataMgr::Instance().Hp() > 0 && !acted_) HitDueTiles();
      break;
    case GameStage::GamePlaying:
      HitDueTiles();
      RestThumb();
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
  LiftTapsThatAreDone();
  for (HoldTouch& touch : holds_) FollowHold(touch);
  std::erase_if(holds_, [](const HoldTouch& touch) { return !touch.hold; });

  std::erase_if(loose_, [this](Finger& finger) {
    if (--finger.frames > 0) return false;
    Lift(finger);
    return true;
  });
  if (thumb_ && --thumb_->frames <= 0) Lift(*std::exchange(thumb_, std::nullopt));
}

// A tap finger stays down a moment. The tap counts if the tile took it; if not, the tile is touched again.
void Bot::LiftTapsThatAreDone() {
  std::erase_if(taps_, [this](TapTouch& tap) {
    if (!tap.seen && tap.tile && !tap.tile->Untouched() &&
        tap.tile->noteData.StartTime == tap.hit.note.StartTime) {
      tap.seen = true;
      hits_.push_back(tap.hit);
    }
    if (--tap.finger.frames > 0 && tap.seen) return false;
    Lift(tap.finger);
    return true;
  });
}

// A finger stays on a hold until the hold has gone from under it, unless the person lets go a little early.
// On a turn it follows the strip, a little behind.
void Bot::FollowHold(HoldTouch& touch) {
  PathItem* hold = touch.hold.Get();
  if (hold && hold->noteData.StartTime != touch.hit.note.StartTime) hold = nullptr;
  if (!hold || !hold->Held()) {
    // A press that did not take leaves the tile to be touched again, and is no hit.
    if (hold && !hold->Untouched()) {
      touch.hit.heldSeconds = hold->pressTime;
      hits_.push_back(touch.hit);
    }
    Lift(touch.finger);
    if (touch.second) Lift(*touch.second);
    touch.hold = nullptr;
    return;
  }
  if (touch.finger.id == 0) return;

  const bool over = hold->Fill().CheckPressIsOver();
  if (!over && touch.letGoAt > 0 && hold->Y() + hold->Height() - touch.height <= touch.letGoAt) {
    Lift(touch.finger);
    touch.finger.id = 0;
    if (touch.second) Lift(*std::exchange(touch.second, std::nullopt));
    return;
  }

  if (hold->IsTurning()) {
    const Vec2 to = OnTile(*hold, touch.height - manner_.lag * Speed(), 0);
    const Vec2 at{to.x, touch.finger.at.y};
    if (at != touch.finger.at) {
      Shared<Input>().FingerMove(touch.finger.id, at);
      touch.finger.at = at;
    }
  }

  if (touch.second) {
    if (--touch.second->frames <= 0 || over) Lift(*std::exchange(touch.second, std::nullopt));
  } else if (!over && FingersDown() < kMostFingers && random_.Value() < manner_.doubles) {
    Finger second{.frames = random_.Range(6, 30)};
    const Vec2 nudge = ToWorld(random_.Range(-0.1f, 0.1f) * hold->Width(), random_.Range(-20.0f, 20.0f));
    const Vec2 at = touch.finger.at + nudge;
    if (hold->Area().Shape().Covers(at)) {
      Press(second, at);
      touch.second = second;
    }
  }
}

void Bot::PressToStart() {
  if (acted_) return;
  const Node* target = FindShown(kAdButton);
  if (!target) target = FindShown(kGuideButton);
  if (!target) target = FindShown(kStartBlock);
  if (!target) return;
  Finger finger{.frames = 1};
  Press(finger, target->WorldRect().Center());
  loose_.push_back(finger);
}

Bot::Aim& Bot::AimFor(PathItem& tile) {
  std::erase_if(aims_, [](const Aim& aim) { return !aim.tile || !aim.tile->Untouched(); });
  for (Aim& aim : aims_) {
    if (aim.tile == &tile && aim.start == tile.noteData.StartTime && aim.lane == tile.noteData.Line)
      return aim;
  }
  float offset = random_.Range(-manner_.reach, manner_.reach) * PerfectDistance();
  if (std::abs(std::abs(offset) - PerfectDistance()) < kUnsure)
    offset += offset > 0 ? 2 * kUnsure : -2 * kUnsure;
  const float across = tile.IsTurning() ? random_.Range(-0.1f, 0.1f) : random_.Range(-0.3f, 0.3f);
  return aims_.emplace_back(Aim{.tile = tile,
                                .start = tile.noteData.StartTime,
                                .lane = tile.noteData.Line,
                                .offset = offset,
                                .into = random_.Value(),
                                .across = across});
}

// Each tile is touched at a moment drawn from all those at which the finger, somewhere near the line, lies in
// its hit area: early, below the tile, or late, near its top. A tile that comes to the front late is touched
// at once, as low as it takes.
void Bot::HitDueTiles() {
  const bool reviving = GameLogic::Instance().Stage() == GameStage::GameRevive;
  for (const Ref<PathItem>& due : FrontRow::Tiles()) {
    PathItem* tile = due.Get();
    if (!tile || !tile->Untouched() || FingersDown() >= kMostFingers) continue;
    const bool touching =
        std::ranges::any_of(taps_, [&](const TapTouch& tap) { return tap.tile == tile; }) ||
        std::ranges::any_of(holds_, [&](const HoldTouch& hold) { return hold.hold == tile; });
    if (touching) continue;

    // A revived tile waits on the pass line, and takes a touch on the line.
    if (reviving) {
      Touch(*tile, TouchLine(), 0);
      continue;
    }
    // The tile's heights between the moment its hit area reaches the finger and the last moment that it may
    // be touched, before the area has passed or the tile is missed.
    const Aim& aim = AimFor(*tile);
    const float finger = TouchLine() + aim.offset;
    const float margin = kFramesToArrive * kFrame * Speed();
    const float earliest = finger + Below() - kUnsure;
    const float latest = std::max(finger - Above(*tile), -tile->Height() / 2) + margin + kStall * Speed();
    if (tile->Y() > earliest - aim.into * (earliest - latest)) continue;
    Touch(*tile, std::clamp(finger, tile->Y() - Below() + kUnsure, tile->Y() + Above(*tile) - margin),
          aim.across);
  }
}

void Bot::Touch(PathItem& tile, float height, float across) {
  const Hit hit{.note = tile.noteData, .kind = tile.itemData->Type, .perfect = IsPerfect(height)};
  Finger finger{.frames = random_.Range(2, 6)};
  Press(finger, OnTile(tile, height, across));
  if (!tile.IsHold()) {
    taps_.push_back({.finger = finger, .tile = tile, .hit = hit});
    return;
  }
  // Lets go that many seconds before the bar would reach the top.
  const float early = random_.Value() < manner_.liftsEarly ? random_.Range(0.02f, manner_.earlyBy) : 0;
  holds_.push_back(
      {.finger = finger,
       .hold = tile,
       .hit = hit,
       .height = height,
       .letGoAt = early > 0 ? ConfigValue(ConfigEntry::kPressEffectHeight) + early * Speed() : 0});
}

// Between notes a thumb may come to rest on the line, where no tile is, and stay while tiles pass under it.
void Bot::RestThumb() {
  if (thumb_ || FingersDown() >= kMostFingers || random_.Value() >= manner_.rests) return;
  const int lane = random_.Range(0, 4);
  const Vec2 screen = Engine::Current().ScreenSize();
  const Vec2 at{screen.x * (lane + random_.Range(0.3f, 0.7f)) / 4, ToWorld(0, TouchLine()).y};
  const float soon = TouchLine() + 0.3f * Speed();
  for (const Ref<PathItem>& tile : PathItem::OnField()) {
    if (!tile) continue;
    if (tile->Area().Shape().Covers(at)) return;
    if (tile->roadIndex == lane && tile->Y() - Below() <= soon) return;
  }
  Finger thumb{.frames = random_.Range(20, 90)};
  Press(thumb, at);
  thumb_ = thumb;
}

void Bot::CatchCoins() {
  const Node* field = FindShown(kField);
  if (!field) return;
  for (const GoldPathItem* coin : field->GetComponentsInChildren<GoldPathItem>()) {
    const Node& node = coin->GetNode();
    const float above = TouchLine() - node.AnchoredPosition().y;
    if (coin->IsActiveAndEnabled() && !coin->Collected() && above > kPressDepth &&
        FingersDown() < kMostFingers) {
      Finger finger{.frames = 1};
      Press(finger, node.ToWorld({0, above}));
      loose_.push_back(finger);
    }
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
