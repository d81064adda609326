#pragma once

#include "core/round/game_stage.h"
#include "engine/scene/component.h"

namespace lanefall::inline screens {

// The round screen before play: the song with the player's best on it, the endless switch, and the prop cards
// or, in a channel without props, the offer of extra lives.
//
// It hangs from the top of the screen, and on a screen too low for it is drawn smaller, so that it always
// ends above the start block.
class PreparePage : public Component {
 protected:
  void OnCreate() override;
  void LateUpdate() override;

 private:
  void ShowSong();
  void ShowBest();
  void ShowOffers();
  // Props go only into a normal round of a catalogue song.
  void ShowProps();
  // The endless toggle or a match: props are for a normal round alone.
  void OnGameModeChange(GameMode mode);
};

}  // namespace lanefall::inline screens
