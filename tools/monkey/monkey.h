#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "drive/driver.h"
#include "engine/base/temp_folder.h"
#include "monkey/chance.h"
#include "monkey/flaky_server.h"
#include "monkey/phone.h"
#include "monkey/targets.h"
#include "monkey/watch.h"

namespace lanefall::monkey {

// Does to the game whatever a player, a phone and a network can, in an order drawn from a seed. Downloads and
// imports take real time, so two runs of a seed may part ways after one.
class Monkey {
 public:
  Monkey(const Settings& settings, std::uint64_t seed);

  // Throws when the game breaks a rule of `Watch`, or when no way leads back to the home window.
  void Play(double gameSeconds);

  // The last actions, oldest first, and where they led.
  std::string Trail() const;
  const std::set<std::string>& WindowsSeen() const { return windowsSeen_; }
  // Those that the seed's save holds the doors open to, and that are gone after first.
  const std::vector<std::string_view>& AimedWindows() const { return aimed_; }
  void Shot(const std::filesystem::path& png) { driver_->Shot(png); }

  // Prints each action as it begins, so that there is a trail after a crash too.
  bool verbose = false;

 private:
  void Launch();
  void Frame(double seconds = drive::Driver::kFrame);
  void Wait(double seconds);
  void Note(std::string_view action);
  Vec2 Anywhere();
  void Tap(Vec2 point);
  // Draws a target, and prefers the kinds that have been drawn least.
  static const Target& Draw(std::vector<Target>& targets, std::map<std::string, int>& draws, Chance& chance);
  void FindTheWayHome();
  void TouchMissedTile();
  // Each answers false when the way is not there.
  bool TapOnArrival(std::string_view path);
  bool ScrollTo(std::string_view path);
  bool Await(std::string_view path);
  bool WaitFor(std::string_view path);
  void CloseHouseAd();

  // The actions.
  void TapTarget();
  void TapInHaste();
  void TapTwoAtOnce();
  void TapAnywhere();
  void Drag();
  void RestOrLiftFinger();
  void TurnWheel();
  void Type();
  void PressKey();
  void Idle();
  void LetTheBotPlay();
  void LoseFocus();
  void LeaveAndReturn();
  void Resize();
  void MoveClock();
  void ChangeNetwork();
  void Restart();
  void RunErrand();

  Chance chance_;
  Aim aim_;
  std::vector<std::string_view> aimed_;
  TempFolder folder_;
  Settings settings_;
  FlakyServer server_;
  std::optional<drive::Driver> driver_;
  Watch watch_;

  double seconds_ = 0;
  bool fingerResting_ = false;
  bool usesTestKeys_ = false;
  std::map<std::string, int> taps_;
  std::deque<std::string> trail_;
  std::set<std::string> windowsSeen_;
  std::map<std::string_view, int> triesAtAims_;
};

}  // namespace lanefall::monkey
