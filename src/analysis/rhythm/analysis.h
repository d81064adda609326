#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace lanefall::inline analysis {

// The start of a sound.
struct Onset {
  int index = 0;       // its frame
  float strength = 0;  // the flux there, always above 3
  int rank = 0;        // 0 to 5: how far it stands out among its neighbours

  bool operator==(const Onset&) const = default;
};

// For comparing an onset with a number or with another. A missing one is weaker than any, and as a number
// counts as 0.
inline std::optional<float> StrengthOf(const Onset* onset) {
  return onset ? std::optional(onset->strength) : std::nullopt;
}

// The bins of the spectrum from `start` up to, but not including, `end`.
struct Band {
  std::string name;
  int start = 0;
  int end = 0;
};

// What is known of one band of a song. Each curve has a value for every frame.
struct AnalysisData {
  AnalysisData() = default;
  // Silent throughout.
  AnalysisData(std::string name, int totalFrames);

  std::string name;
  std::vector<float> magnitude;
  // The change of the magnitude from the frame before.
  std::vector<float> flux;
  std::vector<float> magnitudeSmooth;
  // The envelope: midway between the line through the smoothed magnitude's troughs and that through its
  // peaks.
  std::vector<float> magnitudeAvg;
  // In the order of their frames.
  std::vector<Onset> onsets;

  // Null when the frame has none.
  const Onset* GetOnset(int index) const;

  bool operator==(const AnalysisData&) const = default;
};

// Builds a band's data frame by frame. Each step looks at the frames on both sides, so it trails the newest:
// the flux by 10 frames, the onsets by 20, their ranks and the envelope by 100. A song's last frames never
// get them.
class Analysis {
 public:
  static constexpr int kFluxLag = 10;

  // A band that leaves the spectrum is logged, and has only the bins inside it.
  Analysis(const Band& band, int totalFrames);

  // Takes the frames in order, from 0.
  void Analyze(std::span<const float> spectrum, int index);

  const AnalysisData& Data() const { return data_; }

 private:
  // The frames of the last two troughs, or peaks, of the smoothed magnitude.
  struct Extremes {
    int older = 0;
    int newer = 0;
    void Add(int frame) { *this = {newer, frame}; }
  };

  void SmoothAtFrame(int frame);
  void FindOnset(int frame);
  void RankOnset(int frame);
  void TraceEnvelope(int frame);
  void DrawEnvelope(int from, int to);

  int start_;
  int end_;
  AnalysisData data_;
  Extremes troughs_;
  Extremes peaks_;
};

}  // namespace lanefall::inline analysis
