#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "core/singleton.h"
#include "engine/scene/node.h"
#include "platform/device_types.h"

namespace lanefall::inline core {
struct SongData;
}

namespace lanefall::inline play {

// Takes a song from a button press to a round that waits for its start tap: it picks the scene and the skin,
// fetches the audio and the chart behind the loading window, fills the pools and calls
// `GameLogic::GameStart`. A load that fails says why and returns to the home window.
class LevelManager : public MonoSingleton<LevelManager> {
 public:
  // A song of the catalogue or of an album. A load that is still running gives way.
  void LoadLevel(int songId);
  // An imported song, whose row must last as long as the game. Null does nothing.
  void LoadLevel(SongData* diySongData);

  // Gives up the load and opens the home window. Once the scene is loading, only a match can be left this
  // way.
  void BackToHomeScene();
  // Frees the round's pooled objects, then runs `OnLevelUnloadFinish`.
  void UnloadLoadedLevel();

  // Each runs once and is cleared: when the next round is ready, and at the end of `UnloadLoadedLevel`.
  std::function<void()> OnLevelLoaded;
  std::function<void()> OnLevelUnloadFinish;

  // The scene's load has begun; false again when the next level is asked for.
  bool startGame = false;
  std::string currentLevelName;
  // The round plays an imported song.
  bool isDIY = false;
  // Where the song was chosen, for the way back: in the search window, or in this album (else 0). The
  // album stays while the player plays on in it.
  bool GoInSearchPopWnd = false;
  int albumId = 0;
  // The gold tiles made ready for the play field's rain.
  std::deque<Ref<Node>> goldQueue;

 private:
  // The audio and the chart of one load, as they come in.
  struct Arrivals;

  void Begin(SongData* song);
  Routine Load();
  void Fetch(const SongData& song, Arrivals& arrivals);
  bool MustBeOnline();
  bool IsDamaged(const SongData& song);
  // A download of the song that could not be written for want of room.
  bool LacksRoom(const SongData& song);
  bool TakeChart(const SongData& song);
  void OnSceneLoaded();
  Routine GiveUp(const char* textKey, float offsetY);

  // Once a connection has been seen, it is not looked for again.
  Reachability netWorkState_ = Reachability::None;
};

}  // namespace lanefall::inline play
