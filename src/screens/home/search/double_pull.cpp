/*
 * Recognises a double pull from two records per row: a flag that a first pull is waiting, and the
 * time it was made.
 */
#include "screens/home/search/double_pull.h"

#include <optional>

#include "core/en_us.h"
#include "core/records/record_data_mgr.h"
#include "core/time/calendar.h"

namespace lanefall::inline screens {
namespace {

using namespace RecordKey;

constexpr double kSecondsForSecondPull = 2;

// A stored time ahead of the clock is one from before the clock was put back: long past.
bool IsRecent(std::string_view storedTime) {
  const std::optional<double> since = SecondsSince(storedTime);
  return since && *since >= 0 && *since < kSecondsForSecondPull;
}

}  // namespace

bool NoteStripRest(SongSearchTag tag, bool isAtEnd) {
  RecordDataMgr& records = RecordDataMgr::Instance();
  const int row = static_cast<int>(tag);
  // A first pull sets the flag. The next rest clears it, whether it opens the list, comes too late
  // or is away from the end.
  const bool isFirst = isAtEnd && records.GetRecordDataInt(kFirstRecordAlbumDrag, row) == 0;
  // The stored time must be read before it is overwritten below.
  const bool opens = isAtEnd && !isFirst && IsRecent(records.GetRecordDataStr(kLastOpenCD, row));
  records.SetRecordDataInt(kFirstRecordAlbumDrag, isFirst, row);
  if (isFirst || opens) records.SetRecordDataStr(kLastOpenCD, EnUs::DateTime(LocalNow()), row);
  return opens;
}

void ForgetStripPulls() {
  // The times can stay, as they are read only while a flag is set.
  for (int row = 0; row < kSongSearchTagCount; ++row)
    RecordDataMgr::Instance().SetRecordDataInt(kFirstRecordAlbumDrag, 0, row);
}

}  // namespace lanefall::inline screens
