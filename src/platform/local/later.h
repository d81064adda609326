#pragma once

#include <functional>
#include <vector>

#include "engine/base/ref.h"

namespace lanefall::inline platform {

// How a local client answers as an outside one would: in a later frame, whatever the game's time scale.
class Later : public Object {
 public:
  Later();

  void After(double seconds, std::function<void()> call);
  void NextFrame(std::function<void()> call) { After(0, std::move(call)); }

 private:
  struct Pending {
    double due;
    std::function<void()> call;
  };

  void RunDue();

  std::vector<Pending> pending_;
};

}  // namespace lanefall::inline platform
