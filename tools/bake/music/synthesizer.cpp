/*
 * Renders an arrangement to stereo sound with FluidSynth. Render gives each track a channel of a
 * new Stage, plays its opening alone to measure it, turns channels down until the tracks are
 * balanced, and then plays them all together. Strokes become key events on the way, since Play
 * works through one list for all channels. The Stage keeps its state between these steps, so their
 * order matters.
 */
#include "bake/music/synthesizer.h"

#include <algorithm>
#include <stdexcept>

#include <fluidsynth.h>

#include "bake/bake_error.h"
#include "bake/music/mastering.h"

namespace lanefall::bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kMostTracks = 64;
constexpr int kPanController = 10;
constexpr int kReverbController = 91;
constexpr double kSoundCheckSeconds = 5;

// A key going down or, with no velocity, up.
struct KeyEvent {
  double time = 0;
  int channel = 0;
  int pitch = 0;
  int velocity = 0;
};

void AddKeyEvents(const Track& track, int channel, double from, std::vector<KeyEvent>& events) {
  for (const Stroke& stroke : track.strokes) {
    events.push_back({stroke.start - from, channel, stroke.pitch, stroke.velocity});
    events.push_back({stroke.end - from, channel, stroke.pitch});
  }
}

}  // namespace

// One FluidSynth, with a channel for each track.
class Synthesizer::Stage {
 public:
  Stage() {
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setnum(settings_.get(), "synth.gain", 1);
    fluid_settings_setint(settings_.get(), "synth.midi-channels", kMostTracks);
    fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(settings_.get(), "synth.reverb.room-size", 0.6);
    fluid_settings_setnum(settings_.get(), "synth.reverb.damp", 0.4);
    fluid_settings_setnum(settings_.get(), "synth.reverb.width", 0.9);
    fluid_settings_setnum(settings_.get(), "synth.reverb.level", 0.6);
    // The settings go first, because the synth takes such things as its number of channels when it
    // is made.
    synth_.reset(new_fluid_synth(settings_.get()));
    font_ = fluid_synth_sfload(synth_.get(), kSoundFont, 0);
    if (font_ == FLUID_FAILED) throw BakeError(kSoundFont, "cannot be loaded");
  }

  void Seat(int channel, const Instrument& instrument) {
    if (fluid_synth_program_select(synth_.get(), channel, font_, instrument.bank, instrument.program) !=
        FLUID_OK) {
      throw BakeError(kSoundFont, fmt::format("cannot play preset {} of bank {} as track {}",
                                              instrument.program, instrument.bank, channel + 1));
    }
    // A pan of -100, 0 or 100 becomes 1, 64 or 127, which stays within the range of a MIDI
    // controller.
    fluid_synth_cc(synth_.get(), channel, kPanController, 64 + instrument.pan * 63 / 100);
    fluid_synth_cc(synth_.get(), channel, kReverbController, instrument.reverb);
  }

  void TurnDown(int channel, double decibels) {
    // FluidSynth counts attenuation in tenths of a decibel, so 6 dB is sent as 60.
    fluid_synth_set_gen(synth_.get(), channel, GEN_ATTENUATION, static_cast<float>(decibels * 10));
  }

  // How loud the track's opening is when it plays alone.
  double SoundCheck(const Track& track, int channel) {
    std::vector<KeyEvent> events;
    // Times count from the first stroke, so that a track that enters late is not measured as
    // silence. The track needs at least one stroke.
    AddKeyEvents(track, channel, track.strokes.front().start, events);
    fluid_synth_reverb_on(synth_.get(), -1, 0);
    const double loudness = Loudness(Play(std::move(events), kSoundCheckSeconds));
    // Keys may still be down, as Play drops the events past its end. The short stretch rendered
    // next is thrown away, to keep leftovers of this track out of the next measurement.
    fluid_synth_all_sounds_off(synth_.get(), channel);
    Play({}, 0.05);
    fluid_synth_reverb_on(synth_.get(), -1, 1);
    return loudness;
  }

  Pcm Play(std::vector<KeyEvent> events, double seconds) {
    // The sort is stable so that, when a note ends just as the next on its key begins, an up added
    // first stays ahead of the down and does not cut off the new note.
    std::ranges::stable_sort(events, {}, &KeyEvent::time);
    const int frames = static_cast<int>(seconds * kSampleRate);
    Pcm sound{kSampleRate, kStereo, std::vector<float>(frames * kStereo)};
    int done = 0;
    const auto renderUpTo = [&](int frame) {
      float* out = sound.samples.data() + done * kStereo;
      fluid_synth_write_float(synth_.get(), frame - done, out, 0, kStereo, out, 1, kStereo);
      done = frame;
    };
    // Sound is rendered up to each event before the event is sent, so one at 0.5 s takes effect
    // from frame 22050.
    for (const KeyEvent& event : events) {
      if (event.time >= seconds) break;
      renderUpTo(static_cast<int>(event.time * kSampleRate));
      Send(event);
    }
    renderUpTo(frames);
    return sound;
  }

 private:
  // A note beyond an instrument's range would be dropped in silence, and leave its tile without a sound.
  void Send(const KeyEvent& event) {
    // A key that the preset has no sound for starts no voice, so an unchanged count gives it away.
    const int voices = fluid_synth_get_active_voice_count(synth_.get());
    fluid_synth_noteon(synth_.get(), event.channel, event.pitch, event.velocity);
    if (event.velocity == 0 || fluid_synth_get_active_voice_count(synth_.get()) != voices) return;
    const char* preset = fluid_preset_get_name(fluid_synth_get_channel_preset(synth_.get(), event.channel));
    throw std::range_error(fmt::format("{} cannot play note {}", preset, event.pitch));
  }

  // Declared before the synth and so destroyed after it, because a synth needs its settings until
  // it is deleted.
  std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{new_fluid_settings(),
                                                                                delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr, delete_fluid_synth};
  int font_ = 0;
};

Pcm Synthesizer::Render(const Arrangement& arrangement, double seconds) {
  // Made once even when several threads render; if making it throws, the next call tries again.
  std::call_once(fontOnce_, [this] { fontKeeper_ = std::make_shared<Stage>(); });
  Stage stage;
  std::vector<double> excess;
  std::vector<KeyEvent> events;
  for (int channel = 0; const Track& track : arrangement) {
    stage.Seat(channel, track.instrument);
    // Tracks 2 dB above and 5 dB below their levels are turned down by 7 and 0, which leaves both
    // 5 below and so in balance.
    excess.push_back(stage.SoundCheck(track, channel) - track.level);
    AddKeyEvents(track, channel++, 0, events);
  }
  // A channel can only be turned down, so the weakest track sets the level of all.
  for (int channel = 0; channel < std::ssize(excess); ++channel)
    stage.TurnDown(channel, excess[channel] - std::ranges::min(excess));
  return stage.Play(std::move(events), seconds);
}

}  // namespace lanefall::bake
