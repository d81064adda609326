#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace lanefall::inline engine {

class Voice;

// Adds the voices together. `Mix` belongs to the output's thread, where it takes no lock and allocates and
// frees nothing; all else belongs to the main thread.
class Mixer {
 public:
  explicit Mixer(int sampleRate);
  ~Mixer();

  // Fills an interleaved stereo buffer, whose first sample is heard at `heardAt` on the output's clock.
  void Mix(std::span<float> buffer, double heardAt);

  // False when too many are playing. The voice must come back through `Remove`.
  bool Add(Voice& voice);
  // Takes the voice out, and frees it as soon as no `Mix` can still be using it.
  void Remove(std::unique_ptr<Voice> voice);
  void FreeRemoved();

  double MixedSeconds() const { return static_cast<double>(mixed_) / sampleRate_; }
  // How much of the output has been heard at that time on the output's clock, going by the latest buffer.
  double HeardSecondsAt(double time) const { return time - startedAt_; }

 private:
  static constexpr int kMostVoices = 32;

  struct Removed {
    std::unique_ptr<Voice> voice;
    std::uint64_t turn;
  };

  const int sampleRate_;
  std::array<std::atomic<Voice*>, kMostVoices> voices_{};
  // Goes up as `Mix` begins and as it ends, so it is odd while one is under way.
  std::atomic<std::uint64_t> turn_ = 0;
  std::atomic<std::int64_t> mixed_ = 0;
  std::atomic<double> startedAt_ = 0;
  std::vector<Removed> removed_;
};

}  // namespace lanefall::inline engine
