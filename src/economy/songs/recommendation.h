#pragma once

#include <vector>

namespace lanefall::inline core {
struct SongData;
}

// Which songs to offer after a round. A song that is given back is a table's row; null when there is none.
namespace lanefall::inline economy {

struct Recommendation {
  std::vector<const SongData*> songs;
  // The `SortId` behind which the next result's list would begin.
  int nextCursor = 0;
};

// Ten songs: the locked ones, from behind the `SortId` `cursor` and round to it again, and then open ones.
// After a song that only an album has: the rest of that album, filled up to ten from the following one.
Recommendation Recommend(const SongData& played, int cursor);

// What the Next button starts: the following song that does not take coins alone, or the album's following
// one. After the last comes the first.
const SongData* NextSongAfter(const SongData& played);
// The following song that is not locked.
const SongData* NextOpenSongAfter(const SongData& played);

// In the table's order.
const SongData* FirstSong();
const SongData* FirstOpenSong();

}  // namespace lanefall::inline economy
