#pragma once

namespace lanefall::inline core {
struct SongData;
}

// How fast tiles fall when a song is played over and over, in canvas heights a second. Level 0 is the first
// pass.
namespace lanefall::inline play {

// Each level adds half the song's own speed, or a quarter for a hard song, and so does the first pass.
float EndlessSpeed(const SongData& song, int level);

// A match starts gentler and is capped.
float MatchSpeed(const SongData& song, int level, int tier);

}  // namespace lanefall::inline play
