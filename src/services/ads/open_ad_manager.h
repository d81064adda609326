#pragma once

#include "core/singleton.h"
#include "engine/base/clock.h"

namespace lanefall::inline services {

// Shows the app-open ad when the player comes back from another application, unless the game sent them there.
class OpenAdManager : public MonoSingleton<OpenAdManager> {
 public:
  // The first round has been played, and no tiles are falling.
  bool CanShowOpenAd() const;
  // What the mediation adapter asks before it shows one.
  bool IsAdAvailable() const { return CanShowOpenAd(); }

  // Set it before anything that leaves the game (a system prompt, a picker), so that the return shows no ad.
  bool pauseOnOther = false;
  // The launch's app-open ad has not loaded yet.
  bool isLaunchGame = true;

 protected:
  void OnApplicationPause(bool paused) override;

 private:
  // When the game last went to the background.
  LocalTime lastDateTime{};
  // How long the player must stay away for an ad to be shown.
  double intervalTime = 0;
  // The last trip to the background was the player's own, and may end with an ad.
  bool resumeCanShow = false;
};

}  // namespace lanefall::inline services
