#pragma once

#include <string>

#include "core/singleton.h"
#include "engine/base/clock.h"

namespace lanefall::inline core {

enum class FestivalsType { None = 0, Christmas = 1, KuangHuan = 2, ZhaiYue = 4 };

// Christmas runs from 13 December to 5 January, both midnights excluded.
bool IsChristmasTime(LocalTime now);

// The flags of this run of the game. `GameMain` writes them; every floor may read them.
class Launch : public Singleton<Launch> {
 public:
  // Every text of the configuration group is loaded, so tables and languages may be read.
  bool isConfigFinish = false;
  // The attribution answer has arrived.
  bool isAFChinnalBack = false;
  // The first launch on this device; set by `RecordDataMgr::InitRecordData`.
  bool isFirst = false;
  FestivalsType festivalsType = FestivalsType::None;

  // Switches for testing.
  bool testMode = false;
  bool CheckAfChannel = true;
  // Losing the focus does not pause a round.
  bool removePause = false;
};

}  // namespace lanefall::inline core
