/*
 * Sums the voices on the output's thread, while the main thread swaps them in and out through
 * atomic slots. A voice removed during a mix waits in `removed_` until `turn_` has moved on.
 */
#include "engine/audio/mixer.h"

#include <algorithm>

#include "engine/audio/voice.h"

namespace lanefall::inline engine {

static_assert(std::atomic<double>::is_always_lock_free);

Mixer::Mixer(int sampleRate) : sampleRate_(sampleRate) {}

Mixer::~Mixer() = default;

void Mixer::Mix(std::span<float> buffer, double heardAt) {
  const double seconds = MixedSeconds();
  std::ranges::fill(buffer, 0.0f);
  ++turn_;
  for (const std::atomic<Voice*>& slot : voices_) {
    if (Voice* voice = slot) voice->MixInto(buffer, seconds, sampleRate_);
  }
  ++turn_;
  for (float& sample : buffer) sample = std::clamp(sample, -1.0f, 1.0f);
  startedAt_ = heardAt - seconds;
  mixed_ += std::ssize(buffer) / 2;
}

bool Mixer::Add(Voice& voice) {
  const auto slot = std::find(voices_.begin(), voices_.end(), nullptr);
  if (slot == voices_.end()) return false;
  // Must come before the slot is filled, as the output's thread may use the voice at once.
  voice.PrepareToMix();
  *slot = &voice;
  return true;
}

void Mixer::Remove(std::unique_ptr<Voice> voice) {
  const auto slot = std::find(voices_.begin(), voices_.end(), voice.get());
  if (slot == voices_.end()) return;
  *slot = nullptr;
  // The slot is cleared before `turn_` is read, so an even turn means that no mix still holds the
  // voice.
  if (const std::uint64_t turn = turn_; turn % 2 == 1) removed_.push_back({std::move(voice), turn});
}

void Mixer::FreeRemoved() {
  std::erase_if(removed_, [this](const Removed& removed) { return removed.turn != turn_; });
}

}  // namespace lanefall::inline engine
