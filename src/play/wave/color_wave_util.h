#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/scene/node.h"

namespace lanefall::inline engine {
class Image;
}

namespace lanefall::inline play {

// A row of bars whose heights follow the song's spectrum, and stand still while it does not play.
//
//   <ColorWaveUtil musicLineList="Low Middle High" wavePower="0.8" fall="900"/>
//
// The list is in order of frequency, and the children are coloured in their own order, along the gradient
// `pair1`, `pair2` or `pair3` of the skin's style. `type` numbers the window of the analysis. With `fall`, a
// bar sinks no more than that many units a second, which steadies it.
class ColorWaveUtil : public Component {
 public:
  static constexpr int kBins = 64;

  // Bars past the last bin are left alone.
  void ShowSpectrum(std::span<const float> bins);

  void Configure(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override { PlayMusicWave(); }

 private:
  struct ColorPair {
    Color first, second;
  };

  void PlayMusicWave();
  void OnBgChaned();
  void SetColor(const ColorPair& pair) const;

  std::vector<Ref<Image>> musicLineList_;
  SpectrumWindow window_ = SpectrumWindow::BlackmanHarris;
  // The gain is a thousand times ten to this power.
  float wavePower_ = 0;
  std::optional<float> fall_;
  std::array<ColorPair, 3> pairs_{{{Color::FromHex(0x117BFF), Color::FromHex(0x7AFFFA)},
                                   {Color::FromHex(0x006ECC), Color::FromHex(0xCBFF3E)},
                                   {Color::FromHex(0x7611FF), Color::FromHex(0xFF74D6)}}};
};

}  // namespace lanefall::inline play
