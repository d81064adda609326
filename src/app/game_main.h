#pragma once

#include "engine/scene/component.h"

namespace lanefall::inline app {

// The root of the game. It alone decides the order of the start, from the loading window to the home window
// or, on a first launch, the first song; after that it ticks the game clock and pauses a round that loses the
// focus. The flags that it sets for the other floors are in core/launch.h.
class GameMain : public Component {
 protected:
  void OnStart() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;

 private:
  void InitUIRoot();
  void OnGameInit();
  void OnConfigLoaded(bool usable);
  void OnRefetched();
  Routine StartGame();
  void WatchTheSave();
  void KeepTryingToStore();
  void EnterGame();

  // The version check has run again for a table that could not be read.
  bool refetched_ = false;
  // Of unscaled time, since ads stop the game's.
  double nextStoreTry_ = 0;
};

}  // namespace lanefall::inline app
