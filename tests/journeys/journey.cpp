/*
 * Carries out the steps that journey tests are written in, by stepping a driver that runs the
 * game. Nearly everything goes through Game(), which launches on first use, and the waits go on
 * until something is shown or a limit throws. Loading a song joins these parts: the game is
 * brought home if it has not got that far, the chart is replaced, the level is loaded, and the
 * round is awaited. Helpers that read shared objects directly, such as Later and Stage, need a
 * game that is already running.
 */
#include "journeys/journey.h"

#include <fstream>

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "core/const.h"
#include "core/records/record_keys.h"
#include "core/tables/album_data.h"
#include "core/tables/song_data.h"
#include "drive/commands.h"
#include "engine/base/clock.h"
#include "engine/base/registry.h"
#include "engine/toolkit/inspect.h"
#include "engine/toolkit/recycling_list.h"
#include "platform/ad_mediation.h"
#include "platform/local/house_ad_screen.h"
#include "play/field/playing_wnd.h"
#include "play/level/level_manager.h"
#include "play/round/game_logic.h"
#include "resources/resource_manager.h"
#include "screens/home/cards/list_entry.h"
#include "screens/home/window/main_wnd.h"
#include "screens/home/window/song_tags.h"
#include "services/ads/ad_units.h"
#include "support/folders.h"

namespace lanefall {

// Nothing is launched here, so a test can still change the settings. Data and device folders lie
// in the test's own temp folder, while the package and the server's tree come from the baked
// folder.
Journey::Journey() {
  settings.data = temp.Path() / "data";
  settings.device.music = temp.Path() / "music";
  settings.device.pictures = temp.Path() / "pictures";
  settings.package = BakedFolder() / "package";
  settings.serverTree = BakedFolder() / "server";
}

drive::Driver& Journey::Game() { return driver_ ? *driver_ : driver_.emplace(settings); }

Preferences& Journey::Save() {
  // Comes first because the preferences are those of the running game.
  Game();
  return Shared<Preferences>();
}

void Journey::Quit() {
  // Makes a second call harmless, as when a test has quit by itself before TearDown.
  if (!driver_) return;
  // Read before the driver goes, so that problems of this run are reported even if the test starts
  // another.
  EXPECT_THAT(Shared<Problems>().All(), testing::IsEmpty());
  driver_.reset();
}

void Journey::Later(std::chrono::milliseconds span) { Shared<Clock>().SetNow(Shared<Clock>().Now() + span); }

void Journey::WaitUntil(const std::function<bool()>& condition, double limit) {
  if (Game().StepUntil(condition, limit)) return;
  // An exception ends the test here, where a failed expectation would let it tap on in the wrong
  // window.
  throw std::runtime_error(fmt::format("waited in vain; the windows are {}", drive::ShownWindows()));
}

void Journey::WaitForText(std::string_view text) {
  SCOPED_TRACE(text);
  WaitUntil([&] { return TextShown(text); });
}

void Journey::Tap(std::string_view path) { Game().Tap(Game().UntilShown(path)); }

void Journey::TapText(std::string_view text) {
  WaitForText(text);
  // The wait has just seen the text and nothing has been stepped since, so there is a node to tap.
  Game().Tap(*drive::FindText(text));
}

// A path that is never shown throws, while a node with no text at or under it gives an empty
// string.
std::string Journey::TextOf(std::string_view path) {
  const Node& top = Game().UntilShown(path);
  for (const Node* node : drive::ShownNodes()) {
    if (node != &top && !node->IsUnder(top)) continue;
    if (const auto text = ShownText(*node)) return *text;
  }
  return {};
}

std::vector<std::string> Journey::Journaled(std::string_view event) {
  // The closing quote is part of the mark, so "play_1" does not match "play_10". The match is on
  // plain text and needs the journal to be written without blanks around the colon.
  const std::string mark = fmt::format(R"("event":"{}")", event);
  std::vector<std::string> lines;
  std::ifstream journal(settings.data / "journal.jsonl");
  for (std::string line; std::getline(journal, line);) {
    if (line.find(mark) != std::string::npos) lines.push_back(line);
  }
  return lines;
}

void Journey::WaitForRewardedAds() {
  WaitUntil([] {
    return std::ranges::all_of(kRewardedUnits, [](auto unit) { return Shared<AdMediation>().IsReady(unit); });
  });
}

std::function<void()> Journey::TakeReward() {
  const HouseAdScreen& screen = Shared<HouseAdScreen>();
  // The card has to be there before its format can be read. An ad of another kind throws, so a
  // test cannot go on with a reward that does not exist.
  WaitUntil([&] { return screen.Card() != nullptr; });
  if (screen.Card()->format != AdFormat::Rewarded)
    throw std::runtime_error("the ad on screen pays no reward");
  return Shared<HouseAdScreen>().TakeReward();
}

void Journey::HoldReward() { Command("reward hold"); }

void Journey::GiveReward() { Command("reward give"); }

void Journey::Command(std::string_view line) {
  const nlohmann::json answer = nlohmann::json::parse(drive::RunCommand(Game(), line));
  if (answer["ok"] != true) throw std::runtime_error(fmt::format("{}: {}", line, answer.dump()));
}

NoteData Journey::Note(int kind, int lane, int start, int end) {
  NoteData note;
  note.Id = kind;
  note.Line = lane;
  note.StartTime = start;
  note.EndTime = end;
  return note;
}

void Journey::StartAtHome() {
  using namespace RecordKey;
  // Saved before the first wait lets the game run on. Without them a new player is led into the
  // first song and not to the home window.
  for (const char* seen : {kIsGuideFinish, kHasShowGuideWnd, kHasShowTurningGuideWnd, kTipsForEndless}) {
    Save().SetInt(seen, 1);
  }
  WaitFor("MainWnd");
}

std::string Journey::Card(int songId, std::string_view part) {
  const ListEntries entries = EntriesOf(MainWnd::Find()->TagIndex());
  // Some entries hold no song, so that is asked before the id is compared.
  const auto entry =
      std::ranges::find_if(entries, [&](auto& e) { return SongOf(e) && SongOf(e)->SongId == songId; });
  // Cells are recycled, so a card out of view has no node. The jump puts it in the middle, and the
  // step after it lets the list build the cell.
  MainWnd::Find()
      ->WndObject()
      ->Get<RecyclingList>("Scroll ViewRoot/Scroll View")
      .JumpToDataIndex(static_cast<int>(entry - entries.begin()), {.listOffset = 0.5f, .cellOffset = 0.5f});
  Step(0.1);
  const Node* card = drive::FindShown(fmt::format("Song{}", songId));
  return card ? drive::UniquePath(card->Get(part)) : "no such card";
}

void Journey::LoadSong(int songId, const std::vector<NoteData>& chart) {
  Game();
  // A game that has got past its start is left where it is, so a test can load one song after
  // another.
  if (!Launch::Instance().isConfigFinish) StartAtHome();
  // Has to come before the level is loaded, which takes the chart as it then stands. An empty
  // chart keeps the song's own.
  if (!chart.empty()) ReplaceChart(songId, chart);
  LevelManager::Instance().LoadLevel(songId);
  WaitForRound();
}

void Journey::WaitForRound() {
  // The playing window can exist while the loading window is still shown, so both are asked.
  WaitUntil([&] { return PlayingWnd::Exist() && !Shown("LoadingWnd"); });
}

void Journey::ReplaceChart(int songId, const std::vector<NoteData>& chart) {
  const SongData* song = SongDataManager::Instance().GetItem(songId);
  // The id must be in one of the two tables. Album songs that the song table lacks are found here.
  if (!song) song = SongAlbumDataManager::Instance().GetItem(songId);
  const std::string path = Const::GetNotePath(song->Note);
  // Starts the load of the chart's text, and the wait below lasts until it is held. The notes made
  // from it are then overwritten in place.
  ResourceManager::Instance().LoadText(path, [](const std::string*) {});
  WaitUntil([&] { return ResourceManager::Instance().LoadText(path) != nullptr; });
  *NoteDataManager::Instance().Load(path) = chart;
}

void Journey::StartSong(int songId, const std::vector<NoteData>& chart) {
  LoadSong(songId, chart);
  TapStartTile();
}

void Journey::TapStartTile() {
  Tap(Const::gameStart);
  // Without this a test could start to play before the tap has begun the round.
  WaitForStage(GameStage::GamePlaying);
}

GameStage Journey::Stage() { return GameLogic::Instance().Stage(); }

void Journey::WaitForStage(GameStage stage) {
  SCOPED_TRACE(ToString(stage));
  WaitUntil([&] { return Stage() == stage; });
}

}  // namespace lanefall
