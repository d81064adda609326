#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "core/round/game_stage.h"
#include "core/tables/note_data.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "engine/base/temp_folder.h"
#include "engine/storage/preferences.h"

namespace lanefall {

// Plays the real game through touches and reads what a player would see.
//
// The game is launched by the first thing that needs it, so a test first changes `settings`, then prepares
// `Save()`, then plays. A wait that runs out throws, and every journey must end with no problem reported.
class Journey : public testing::Test {
 protected:
  Journey();
  void TearDown() override { Quit(); }

  drive::Driver& Game();
  Preferences& Save();
  // Stops the game. The next thing that needs it starts it again on the same data.
  void Quit();

  void Step(double seconds) { Game().Step(seconds); }
  // Moves the local time by that much, back when it is negative, as a player who sets the phone's clock does.
  static void Later(std::chrono::milliseconds span);
  void WaitFor(std::string_view path) { Game().UntilShown(path); }
  void WaitUntil(const std::function<bool()>& condition, double limit = drive::Driver::kPatience);
  void WaitForText(std::string_view text);
  // Both wait until the node is shown.
  void Tap(std::string_view path);
  void TapText(std::string_view text);

  bool Shown(std::string_view path) { return drive::FindShown(path) != nullptr; }
  bool TextShown(std::string_view text) { return drive::FindText(text) != nullptr; }
  // The first text at or under a shown node.
  std::string TextOf(std::string_view path);
  // The journal's lines for an event, each as its JSON text.
  std::vector<std::string> Journaled(std::string_view event);

  // Ads

  // Waits until both rewarded units hold an ad, so that the next request shows one and no native ad in its
  // place.
  void WaitForRewardedAds();
  // Waits for the rewarded ad that was asked for, and takes its reward from it: the ad can be closed with no
  // reward, and the reward is reported whenever, and as often as, the test calls what this returns.
  std::function<void()> TakeReward();
  // The driver's `reward hold`: the next rewarded ad can be closed with no reward, which is held back until
  // `GiveReward`, the driver's `reward give`, which a second call repeats.
  void HoldReward();
  void GiveReward();

  // Rounds

  static constexpr int kFirstSong = 1001;
  // Rows for a chart of a test's own. Lanes are 1 to 4 and times are milliseconds.
  static NoteData TapNote(int lane, int time) { return Note(kTapTileId, lane, time, time); }
  static NoteData HoldNote(int lane, int start, int end) { return Note(kHoldTileId, lane, start, end); }
  static NoteData Note(int kind, int lane, int start, int end);

  // Launches as a player who has seen the guides, and waits for the home window.
  void StartAtHome();
  // Brings a song of the home list to its middle, and gives the path of a part of its card.
  std::string Card(int songId, std::string_view part);
  // Goes on from there, or from a round that has ended, until the song waits for its start tap. A `chart`
  // takes the place of the song's own; a short one is won, with three stars, when its last tile has gone.
  void LoadSong(int songId = kFirstSong, const std::vector<NoteData>& chart = {});
  // The same, and touches the start tile.
  void StartSong(int songId = kFirstSong, const std::vector<NoteData>& chart = {});
  // For a song that is to be started by touch, of the song table or an album's.
  void ReplaceChart(int songId, const std::vector<NoteData>& chart);
  void WaitForRound();
  void TapStartTile();
  GameStage Stage();
  void WaitForStage(GameStage stage);

  TempFolder temp;
  Settings settings = RepeatableSettings();

 private:
  // One line of `lanefall-drive`, which must be carried out.
  void Command(std::string_view line);

  std::optional<drive::Driver> driver_;
};

}  // namespace lanefall
