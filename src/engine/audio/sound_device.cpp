/*
 * Opens the host's default sound device through SDL, whose audio thread then pulls stereo float
 * buffers from the mixer by way of `Fill`. `Fill` and `Poll` read the same clock, which is what
 * lets a buffer's date be compared with the present.
 */
#include <chrono>

#include <SDL.h>

#include "engine/audio/audio_output.h"
#include "engine/audio/mixer.h"
#include "engine/base/log.h"

namespace lanefall::inline engine {
namespace {

constexpr int kWantedRate = 44100;
constexpr int kWantedBuffer = 512;

// A steady clock does not jump when the host's time is set. Only differences between its readings
// mean anything.
double HostSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

class SoundDevice : public AudioOutput {
 public:
  SoundDevice() : initialised_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (!initialised_) return;
    const SDL_AudioSpec wanted{.freq = kWantedRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = kWantedBuffer,
                               .callback = &Fill,
                               .userdata = this};
    // SDL may settle on another rate or buffer size, so the rest reads `format_` and not the
    // wanted values. An id of 0 means failure.
    id_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &format_,
                              SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
  }

  ~SoundDevice() override {
    if (IsOpen()) SDL_CloseAudioDevice(id_);
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool IsOpen() const { return id_ != 0; }
  int SampleRate() const override { return format_.freq; }
  double Poll() override { return HostSeconds(); }

  void Start(Mixer& mixer) override {
    mixer_ = &mixer;
    // A device opens paused, so `Fill` cannot run before `mixer_` is set.
    SDL_PauseAudioDevice(id_, 0);
  }

 private:
  // A buffer is heard when the one before it has played out. Whatever delay the system adds to that is what
  // the player's own audio offset is for.
  static void Fill(void* device, Uint8* bytes, int size) {
    const auto& self = *static_cast<SoundDevice*>(device);
    // 512 samples at 44100 Hz last about 11.6 ms.
    const double queued = static_cast<double>(self.format_.samples) / self.format_.freq;
    self.mixer_->Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)}, HostSeconds() + queued);
  }

  bool initialised_;
  SDL_AudioDeviceID id_ = 0;
  SDL_AudioSpec format_{};
  Mixer* mixer_ = nullptr;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenSoundDevice() {
  auto device = std::make_unique<SoundDevice>();
  if (device->IsOpen()) return device;
  LogWarning("There is no sound device, so the game runs silent: {}", SDL_GetError());
  return nullptr;
}

}  // namespace lanefall::inline engine
