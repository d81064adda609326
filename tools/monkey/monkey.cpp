/*
 * Drives a running game with weighted random actions, all drawn from one seeded `Chance`. Play
 * picks an action, lets some game time pass, relaunches the game if it asked to quit, and at
 * intervals steers back to the home window. Frame steps the driver, adds to `seconds_` and has the
 * watch check the result; Wait builds on it and also records the windows shown. Actions note
 * themselves in a short trail, so that a failure can be told with what led to it. RunErrand
 * instead follows a scripted path to a window not seen yet.
 */
#include "monkey/monkey.h"

#include <fmt/ranges.h>

#include "core/launch.h"
#include "drive/sight.h"
#include "engine/toolkit/input.h"
#include "monkey/errands.h"
#include "monkey/phone.h"
#include "platform/folders.h"
#include "platform/local/local_platform.h"
#include "play/round/auto_move.h"
#include "play/round/game_logic.h"

namespace lanefall::monkey {
namespace {

// Distinct ids let the resting finger stay down while other actions tap and drag with theirs.
constexpr int kFinger = 1, kSecondFinger = 2, kRestingFinger = 3;
constexpr std::size_t kTrailLength = 30;
constexpr double kSecondsBetweenHomecomings = 150;
constexpr double kLongestWayHome = 300;
constexpr double kArrivalSeconds = 3;
constexpr int kDragsThroughAList = 25;
constexpr double kLongestAwait = 240;
constexpr double kLongestWait = 90;
constexpr int kTriesAtAnAim = 2;

Input& Touch() { return Shared<Input>(); }

// GameLogic is asked only once the configuration has loaded; before that the stage counts as
// WaitPlaying.
GameStage Stage() {
  return Launch::Instance().isConfigFinish ? GameLogic::Instance().Stage() : GameStage::WaitPlaying;
}

}  // namespace

// Members are initialised in the order of their declaration, and that order matters: `settings_`
// needs the aim and the folder, and each draw from `chance_` shifts the later ones. Moving a
// member or adding a draw changes what a seed stands for.
Monkey::Monkey(const Settings& settings, std::uint64_t seed)
    : chance_(seed),
      aim_(AimOf(seed)),
      aimed_(monkey::AimedWindows(aim_)),
      settings_(DrawPhone(settings, folder_.Path(), aim_, chance_)),
      server_(Folders(settings).serverTree, chance_.Next()),
      usesTestKeys_(chance_.OneIn(3)) {
  // DrawSave writes to the shared preferences, so it comes after Launch has made the driver and
  // before this class steps a first frame.
  Launch();
  DrawSave(aim_.door, chance_);
}

void Monkey::Play(double gameSeconds) {
  // The weights are relative. They add up to 202.6, so about half of the draws are TapTarget and
  // about one in 340 is Restart.
  static constexpr struct {
    float weight;
    void (Monkey::*act)();
  } kActions[] = {
      {100, &Monkey::TapTarget},
      {12, &Monkey::TapInHaste},
      {8, &Monkey::TapTwoAtOnce},
      {10, &Monkey::TapAnywhere},
      {18, &Monkey::Drag},
      {3, &Monkey::RestOrLiftFinger},
      {2, &Monkey::TurnWheel},
      {6, &Monkey::Type},
      {6, &Monkey::PressKey},
      {2, &Monkey::Idle},
      {12, &Monkey::LetTheBotPlay},
      {2, &Monkey::LoseFocus},
      {1.5, &Monkey::LeaveAndReturn},
      {1.5, &Monkey::Resize},
      {1.5, &Monkey::MoveClock},
      {1.5, &Monkey::ChangeNetwork},
      {0.6, &Monkey::Restart},
      {15, &Monkey::RunErrand},
  };
  while (seconds_ < gameSeconds) {
    // The time is looked at between actions only, so a long one, such as 130 s of the bot, may run
    // past the end.
    for (const double end = std::min(gameSeconds, seconds_ + kSecondsBetweenHomecomings); seconds_ < end;) {
      (this->*chance_.Weighted(kActions).act)();
      // A wait of zero steps no frame but still checks the state and records the windows.
      Wait(chance_.OneOf({0.0, 0.0, 0.1, 0.2, 0.4, 0.8}));
      if (Engine::Current().quitRequested) Restart();
    }
    FindTheWayHome();
  }
}

// Every half second this gathers what can be reached and taps one target, with those that lead out
// weighted 200 to 1. `tried` lasts for one search, and Draw divides by it: a Close that changes
// nothing falls from 200 to 100 to 66.7, so other ways get their turn.
void Monkey::FindTheWayHome() {
  Note("look for the way home");
  Touch().CancelFingers();
  // Left on by a test key or the debug panel, it would play an endless round for ever.
  AutoMove::Instance().useAutoMove = false;
  std::map<std::string, int> tried;
  // The wait comes before each check, so the last tap has had time to work. An empty screen passes
  // through here too, and so runs into the time limit instead of spinning.
  for (const double end = seconds_ + kLongestWayHome; Wait(0.5), !IsAtHome();) {
    if (seconds_ > end) throw std::runtime_error("no way leads to the home window");
    if (Stage() == GameStage::GameRevive) TouchMissedTile();
    std::vector<Target> targets = ReachableTargets();
    // A round is left by losing it.
    std::erase_if(targets, ProlongsTheRound);
    if (targets.empty()) continue;
    for (Target& target : targets) target.weight = LeadsOut(target) ? 200 : 1;
    const Target& target = Draw(targets, tried, chance_);
    Note("tap " + target.path);
    Tap(target.point);
  }
}

// After a revive nothing else lets the round go on, and it takes a better aim than a monkey's.
void Monkey::TouchMissedTile() {
  drive::Bot().Act();
  Frame();
  Touch().CancelFingers();
}

std::string Monkey::Trail() const {
  return fmt::format("  {}\n  windows {}, stage {}", fmt::join(trail_, "\n  "), drive::ShownWindows(),
                     ToString(Stage()));
}

void Monkey::Launch() {
  DrawLaunch(settings_, chance_);
  settings_.server = chance_.OneIn(2) ? server_.Address() : "";
  server_.spoiledPercent = chance_.OneOf({10, 30, 100});
  Note(fmt::format("launch: {} in {}, {}", settings_.device.language, settings_.device.country,
                   settings_.server.empty() ? "a sound server" : "a flaky server"));
  driver_.emplace(settings_);
  // What the watch kept of the previous game must not be held against the new one.
  watch_ = {};
}

void Monkey::Frame(double seconds) {
  driver_->Frame(seconds);
  seconds_ += seconds;
  watch_.CheckFrame();
}

// Steps whole frames, so it may overshoot by part of one. Nothing else adds to `windowsSeen_`:
// code that wants a window recorded has to reach a Wait while it is shown.
void Monkey::Wait(double seconds) {
  for (const double end = seconds_ + seconds; seconds_ < end;) Frame();
  Watch::CheckState();
  for (std::string& window : drive::ShownWindows()) windowsSeen_.insert(std::move(window));
}

// Times are game seconds since the monkey began, and they run on across restarts.
void Monkey::Note(std::string_view action) {
  if (trail_.size() == kTrailLength) trail_.pop_front();
  trail_.push_back(fmt::format("{:7.2f} {}", seconds_, action));
  if (verbose) fmt::print(stderr, "{}\n", trail_.back());
}

Vec2 Monkey::Anywhere() { return Vec2{chance_.Value(), chance_.Value()} * Engine::Current().ScreenSize(); }

void Monkey::Tap(Vec2 point) {
  Touch().FingerDown(kFinger, point);
  // One tap in four goes down and up with no frame between; the others are held for one frame.
  if (!chance_.OneIn(4)) Frame();
  Touch().FingerUp(kFinger);
  Frame();
}

// Changes the weights in place, and callers keep `targets` alive while they use the result. A kind
// not drawn before starts at zero and keeps its whole weight; after three draws a weight of 1 has
// become 0.25.
const Target& Monkey::Draw(std::vector<Target>& targets, std::map<std::string, int>& draws, Chance& chance) {
  for (Target& target : targets) target.weight /= 1 + draws[target.kind];
  const Target& target = chance.Weighted(targets);
  ++draws[target.kind];
  return target;
}

void Monkey::TapTarget() {
  std::vector<Target> targets = ReachableTargets();
  if (targets.empty()) return;
  // There is more to be found by staying.
  for (Target& target : targets) target.weight = LeadsOut(target) ? 0.5f : 1;
  // `taps_` lives as long as the monkey, so kinds tapped before a restart stay less likely after
  // it.
  const Target& target = Draw(targets, taps_, chance_);
  Note("tap " + target.path);
  Tap(target.point);
}

// Both targets are chosen before the first tap, and the second is not looked up again, so it may
// be gone or covered by then. At least half of the time it is the same one, which makes a double
// tap.
void Monkey::TapInHaste() {
  const std::vector<Target> targets = ReachableTargets();
  if (targets.empty()) return;
  const Target& first = chance_.Pick(targets);
  const Target& second = chance_.OneIn(2) ? first : chance_.Pick(targets);
  Note(fmt::format("tap {} and at once {}", first.path, second.path));
  Tap(first.point);
  Tap(second.point);
}

void Monkey::TapTwoAtOnce() {
  const std::vector<Target> targets = ReachableTargets();
  if (targets.empty()) return;
  // Both picks may fall on the same target. The first finger lifts while the second still holds,
  // for up to a second more.
  const Target &first = chance_.Pick(targets), &second = chance_.Pick(targets);
  Note(fmt::format("press {} together with {}", first.path, second.path));
  Touch().FingerDown(kFinger, first.point);
  Touch().FingerDown(kSecondFinger, second.point);
  Frame();
  Touch().FingerUp(kFinger);
  Wait(chance_.OneOf({0.0, 0.0, 0.05, 1.0}));
  Touch().FingerUp(kSecondFinger);
  Frame();
}

void Monkey::TapAnywhere() {
  const Vec2 point = Anywhere();
  Note(fmt::format("tap at {:.0f} {:.0f}", point.x, point.y));
  Tap(point);
}

void Monkey::Drag() {
  const Vec2 from = Anywhere(), to = Anywhere();
  const int frames = chance_.Range(2, 20);
  Note(fmt::format("drag from {:.0f} {:.0f} to {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
  Touch().FingerDown(kFinger, from);
  for (int frame = 1; frame <= frames; ++frame) {
    Frame();
    // With 4 frames the finger is at 0.25, 0.5, 0.75 and 1 of the way, so it ends exactly at `to`.
    // The cast matters: integer division would keep it at `from` until the last step.
    Touch().FingerMove(kFinger, Lerp(from, to, static_cast<float>(frame) / frames));
  }
  Touch().FingerUp(kFinger);
  Frame();
}

// Calls take turns: one puts the finger down, the next lifts it, and the actions between them run
// with it held.
void Monkey::RestOrLiftFinger() {
  fingerResting_ = !fingerResting_;
  if (!fingerResting_) {
    Note("lift the resting finger");
    return Touch().FingerUp(kRestingFinger);
  }
  const std::vector<Target> targets = ReachableTargets();
  // When nothing can be reached the finger rests anywhere, and the path in the note is empty.
  const Target target = targets.empty() ? Target{.point = Anywhere()} : chance_.Pick(targets);
  Note("rest a finger on " + target.path);
  Touch().FingerDown(kRestingFinger, target.point);
}

void Monkey::TurnWheel() {
  Note("turn the wheel");
  const Vec2 point = Anywhere();
  Touch().Wheel(point, {0, chance_.Range(-20, 20)});
}

void Monkey::Type() {
  // Among plain letters are texts that are awkward to parse or show: a number below the 32-bit
  // range, format placeholders, markup, a relative path, a right-to-left script, letters whose
  // change of case alters their length, and a long line.
  const char* text =
      chance_.OneOf({"o", "a", "joy", " ", "7", "-99999999999", "%s {0}", "<color=#FF0000>", "../..", "نشيد",
                     "歌", "İß", "a rather long line that no box has room for"});
  Note(fmt::format("type {}", text));
  Touch().TypeText(text);
}

void Monkey::PressKey() {
  // Whether test keys are pressed here at all is settled once per monkey. If so, half of the
  // presses come from the first list, where B fills five of nine places.
  const char* key = usesTestKeys_ && chance_.OneIn(2)
                        ? chance_.OneOf({"B", "B", "B", "B", "B", "C", "D", "I", "S"})
                        : chance_.OneOf({"Escape", "Return", "Backspace", "Delete", "Left", "Home", "Space"});
  Note(fmt::format("key {}", key));
  Touch().PressKey(key);
}

void Monkey::Idle() {
  const double seconds = chance_.OneOf({2, 2, 4, 4, 8, 35});
  Note(fmt::format("wait {} s", seconds));
  Wait(seconds);
}

void Monkey::LetTheBotPlay() {
  if (!drive::FindShown("PlayingWnd")) return;
  const double end = seconds_ + chance_.OneOf({3, 3, 10, 10, 40, 130});
  Note("the bot plays");
  drive::Bot bot;
  // It gives up where it has nothing to do, as on the pause page.
  for (double lastBusy = seconds_; seconds_ < std::min(end, lastBusy + 1); Frame()) {
    bot.Act();
    // Only these two stages count as busy, so the loop ends at the drawn time or a second after
    // the round leaves them.
    if (Stage() == GameStage::GamePlaying || Stage() == GameStage::GoldDown) lastBusy = seconds_;
  }
  Touch().CancelFingers();
}

void Monkey::LoseFocus() {
  Note("lose the focus");
  Engine::Current().SetFocused(false);
  Touch().CancelFingers();
  // With a wait of zero the focus goes and comes back without a frame between.
  Wait(chance_.OneOf({0.0, 0.1, 3.0}));
  Engine::Current().SetFocused(true);
}

// A desktop goes on with frames in the background; a phone has one long frame when it comes back.
void Monkey::LeaveAndReturn() {
  Note("go to the background and return");
  Engine& engine = Engine::Current();
  engine.SetFocused(false);
  engine.SetPaused(true);
  Wait(chance_.OneOf({0.0, 0.1, 3.0}));
  engine.SetPaused(false);
  engine.SetFocused(true);
  // This goes past Monkey::Frame, so the long frame is not counted in `seconds_`, where 4000 s
  // would use up the time given to Play, and CheckFrame does not run after it.
  if (chance_.OneIn(2)) driver_->Frame(chance_.OneOf({1, 40, 4000}));
}

void Monkey::Resize() {
  const ScreenPixels size = DrawScreen(chance_);
  Note(fmt::format("resize to {} x {}", size.width, size.height));
  // A window can be given any shape, but is not played in it.
  if (chance_.OneIn(3)) {
    Engine::Current().SetScreenSize(chance_.OneOf<Vec2>({{1, 1}, {1920, 1080}, {40, 2000}}));
    Wait(0.1);
  }
  // A size from DrawScreen comes last in either case, so the odd shapes above last for 0.1 s.
  Engine::Current().SetScreenSize(Vec2(size.width, size.height));
  Frame();
}

void Monkey::MoveClock() {
  // 1440 is a day, 9000 a little over six days and 530000 about 368 days. `seconds_` does not
  // follow the clock, so a jump costs no play time.
  const std::chrono::minutes jump(chance_.OneOf({2, 11, 61, 1440, 1440, 9000, 530000, -5, -1440, -530000}));
  Note(fmt::format("move the clock by {} minutes", jump.count()));
  Shared<Clock>().SetNow(Shared<Clock>().Now() + jump);
}

void Monkey::ChangeNetwork() {
  const bool offline = chance_.OneIn(4);
  // Drawn even when going offline; the share stays until the next draw here or in Launch.
  server_.spoiledPercent = chance_.OneOf({0, 10, 30, 100});
  Note(offline ? "go offline"
               : fmt::format("online; {} % of answers are spoiled", server_.spoiledPercent.load()));
  SetLocalNetwork(offline ? Reachability::None : chance_.OneOf({Reachability::Wifi, Reachability::Mobile}));
}

// Goes after a window that has not been seen yet, by a way that leads to it from home: first after those that
// the seed aims at, while their doors are open.
void Monkey::RunErrand() {
  std::vector<const Errand*> open;
  for (const Errand& errand : Errands()) {
    const bool fits = !errand.system || errand.system == settings_.device.system;
    if (fits && !windowsSeen_.contains(std::string(errand.window))) open.push_back(&errand);
  }
  if (open.empty()) return;
  // A door may close, as at midnight, so an aim is given a few tries only.
  const auto aimed = std::ranges::find_if(open, [this](const Errand* errand) {
    return std::ranges::find(aimed_, errand->window) != aimed_.end() &&
           triesAtAims_[errand->window] < kTriesAtAnAim;
  });
  const Errand& errand = aimed != open.end() ? **aimed : *chance_.Pick(open);
  // Counted before the way is tried, so a failed try counts too. Once its tries are used up, the
  // window can still come up in the random pick.
  if (aimed != open.end()) ++triesAtAims_[errand.window];
  if (!IsAtHome()) FindTheWayHome();
  Note(fmt::format("go after {}", errand.window));
  // A step is a path to tap unless its first word says otherwise. "scroll " has seven letters, so
  // "scroll List/Item" leaves "List/Item", which is brought into reach and tapped. "await " and
  // "until " have six; they wait for the path without tapping it, the first playing rounds
  // meanwhile.
  for (const std::string_view step : errand.steps) {
    const bool done = step.starts_with("scroll ")  ? ScrollTo(step.substr(7)) && TapOnArrival(step.substr(7))
                      : step.starts_with("await ") ? Await(step.substr(6))
                      : step.starts_with("until ") ? WaitFor(step.substr(6))
                                                   : TapOnArrival(step);
    // A blocked way is noted and does not fail the run; the window stays unseen and may be tried
    // again.
    if (!done) return Note(fmt::format("no way on at {}, with {} shown", step, drive::ShownWindows()));
  }
  // Some open only once a worker has answered.
  const std::string window(errand.window);
  for (const double end = seconds_ + kLongestWait; !windowsSeen_.contains(window); Wait(0.1)) {
    if (seconds_ > end) return Note(fmt::format("{} did not open", window));
  }
}

// The node is looked up anew in each frame, as it may still be on its way in or covered. The touch
// is made here because Tap may leave out the frame between down and up. The closing Wait also
// records a window that the tap opened.
bool Monkey::TapOnArrival(std::string_view path) {
  for (const double end = seconds_ + kArrivalSeconds; seconds_ < end; Frame()) {
    const Node* node = drive::FindShown(path);
    if (const std::optional<Vec2> point = node ? PointThatReaches(*node) : std::nullopt) {
      Note(fmt::format("tap {}", path));
      Touch().FingerDown(kFinger, *point);
      Frame();
      Touch().FingerUp(kFinger);
      Frame();
      Wait(0.5);
      return true;
    }
  }
  return false;
}

// A list may have been left anywhere, so it is taken to its top first and then down its length.
bool Monkey::ScrollTo(std::string_view path) {
  const Vec2 screen = Engine::Current().ScreenSize();
  for (int drag = 0; drag < 3 * kDragsThroughAList; ++drag) {
    // A result may come with an ad for the house over it.
    CloseHouseAd();
    const Node* node = drive::FindShown(path);
    if (node && PointThatReaches(*node)) {
      // A list that still glides takes a tap for a stop.
      if (drag > 0) Wait(1.5);
      return true;
    }
    // A drag covers 8 × 0.03 = 0.24 of the screen's height, from 0.6 to 0.84 or 0.36, and so stays
    // on the screen. The first 25 drags pull down, about six heights in all; the other 50 push up,
    // about twelve.
    const float step = drag < kDragsThroughAList ? 0.03f : -0.03f;
    const Vec2 from = screen * Vec2(0.5f, 0.6f);
    Touch().FingerDown(kFinger, from);
    for (int frame = 1; frame <= 8; ++frame) {
      Frame();
      Touch().FingerMove(kFinger, from + screen * Vec2(0, step * frame));
    }
    Touch().FingerUp(kFinger);
    Wait(0.3);
  }
  return false;
}

void Monkey::CloseHouseAd() {
  if (const Node* close = drive::FindShown("HouseAd/Close")) {
    if (const auto point = PointThatReaches(*close)) Tap(*point);
  }
}

// Asks only that the path is shown, not that a tap would reach it. Stepping by Wait records the
// windows of each frame.
bool Monkey::WaitFor(std::string_view path) {
  for (const double end = seconds_ + kLongestWait; seconds_ < end; Wait(drive::Driver::kFrame)) {
    if (drive::FindShown(path)) return true;
  }
  return false;
}

// The bot plays whatever round comes, and the house ads are closed, until the path is shown. Without a
// round nothing leads on, so a wait with none gives up soon.
bool Monkey::Await(std::string_view path) {
  constexpr double kWithoutARound = 10;
  drive::Bot bot;
  // Starting from now gives the first round ten seconds to appear. Each frame with PlayingWnd
  // shown renews them, but never beyond `kLongestAwait`.
  double lastRound = seconds_;
  for (const double end = seconds_ + kLongestAwait; seconds_ < std::min(end, lastRound + kWithoutARound);) {
    Wait(drive::Driver::kFrame);
    if (drive::FindShown(path)) {
      Touch().CancelFingers();
      Wait(0.5);
      return true;
    }
    CloseHouseAd();
    if (drive::FindShown("PlayingWnd")) {
      lastRound = seconds_;
      bot.Act();
    }
  }
  Touch().CancelFingers();
  return false;
}

void Monkey::Restart() {
  Note("quit");
  Watch::CheckState();
  // The next launch goes on from the clock as the game left it, jumps included, and from the same
  // data folder, since DrawSave is not called again.
  settings_.clock = Shared<Clock>().Now();
  driver_.reset();
  Launch();
}

}  // namespace lanefall::monkey
