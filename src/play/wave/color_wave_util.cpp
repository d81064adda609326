/*
 * Turns the song's spectrum into bar heights on each update, one bin to a bar. The colours go
 * their own way: they are set when the component is enabled and when the background changes. Both
 * rely on the configured list of bars, the heights by position in it and the colours by its
 * length.
 */
#include "play/wave/color_wave_util.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/base/clock.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/image.h"
#include "play/round/game_logic.h"
#include "play/scenery/style_index.h"
#include "resources/audio_mgr.h"

namespace lanefall::inline play {
namespace {

constexpr float kLowestBar = 155, kHighestBar = 500;
constexpr float kBaseGain = 1000;

}  // namespace

LANEFALL_COMPONENT(ColorWaveUtil);

void ColorWaveUtil::Configure(Fields& fields) {
  using enum SpectrumWindow;
  fields.Read("musicLineList", musicLineList_);
  fields.Choice("type", window_,
                {{"0", Rectangular},
                 {"1", Triangle},
                 {"2", Hamming},
                 {"3", Hann},
                 {"4", Blackman},
                 {"5", BlackmanHarris}});
  fields.Read("wavePower", wavePower_);
  fields.Read("fall", fall_);
  for (std::size_t i = 0; i < pairs_.size(); ++i) {
    std::vector<Color> colors;
    // A pair that is not given keeps its built-in colours.
    if (!fields.Read(fmt::format("pair{}", i + 1), colors)) continue;
    if (colors.size() != 2) return fields.Complain("a pair takes 2 colours");
    pairs_[i] = {colors[0], colors[1]};
  }
}

void ColorWaveUtil::OnEnable() {
  GetNode().SetOffsets({}, {});
  // The style may have changed while the component was disabled and not bound to the event.
  OnBgChaned();
  GameLogic::Instance().OnBgChaned.Bind(this, &ColorWaveUtil::OnBgChaned);
}

void ColorWaveUtil::OnDisable() { GameLogic::Instance().OnBgChaned.Unbind(this); }

void ColorWaveUtil::PlayMusicWave() {
  AudioPlayer& song = AudioMgr::Instance().mainAudioPlayer;
  std::array<float, kBins> spectrumData;
  song.GetSpectrum(spectrumData, window_);
  if (song.IsPlaying()) ShowSpectrum(spectrumData);
}

void ColorWaveUtil::ShowSpectrum(std::span<const float> bins) {
  const float gain = kBaseGain * std::pow(10.0f, wavePower_);
  for (std::size_t i = 0; i < std::min(bins.size(), musicLineList_.size()); ++i) {
    Node& bar = musicLineList_[i]->GetNode();
    // With a `wavePower` of 0 the gain is 1000, so a bin of 0.1 gives 255, and one of 0.345 or
    // more the full 500.
    const float height = std::min(gain * bins[i] + kLowestBar, kHighestBar);
    // Rises show at once, drops are held back: from 400, with `fall` at 900 and a frame of 0.02 s,
    // the bar goes no lower than 382.
    bar.SetHeight(fall_ ? std::max(height, bar.Size().y - *fall_ * Shared<Clock>().DeltaTime()) : height);
  }
}

void ColorWaveUtil::OnBgChaned() {
  if (const auto index = StyleIndex(); index && *index < std::ssize(pairs_)) SetColor(pairs_[*index]);
}

void ColorWaveUtil::SetColor(const ColorPair& pair) const {
  if (musicLineList_.empty()) return;
  // The gradient stops one step short of its second colour: 4 bars start at 0, 25, 50 and 75 per
  // cent of the way.
  const Color step = (pair.second - pair.first) * (1.0f / musicLineList_.size());
  Color color = pair.first;
  for (const Node* child : GetNode().Children()) {
    if (Image* image = child->GetComponent<Image>()) image->SetColor(color);
    color = color + step;
  }
}

}  // namespace lanefall::inline play
