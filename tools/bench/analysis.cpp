/*
 * Times one pass of loading an MP3 file and analysing it, then reports the duration along with the
 * results, so a change in speed can be set against a change in output.
 */
#include <stdexcept>

#include "analysis/song/song_analysis.h"
#include "bench/bench.h"
#include "bench/measure.h"
#include "engine/storage/files.h"

namespace lanefall::bench {

Report AnalyseFile(const Settings&, const std::string& file) {
  const double start = WallMs();
  std::optional<std::string> bytes = ReadFile(file);
  const AudioClipPtr clip = bytes ? AudioClip::FromMp3(file, std::move(*bytes)) : nullptr;
  if (!clip) throw std::runtime_error("cannot read '" + file + "' as an MP3 file");
  const DIYSongData song = *AnalyzeSong(*clip);
  // The clock stops here, before the onsets are copied out for the report.
  const double seconds = (WallMs() - start) / 1000;

  std::vector<int> onsets;
  for (const Onset& onset : song.BandOf(OnsetType::All).onsets) onsets.push_back(onset.index);
  Report report;
  report.Add("seconds", seconds);
  report.Add("frames", song.length);
  report.Add("onsets", onsets);
  report.Add("bpm", song.beatGrid.MainTempo());
  return report;
}

}  // namespace lanefall::bench
