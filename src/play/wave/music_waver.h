#pragma once

#include <span>
#include <vector>

#include "engine/scene/node.h"

namespace lanefall::inline engine {
class Image;
}

namespace lanefall::inline play {

// Shows the song's spectrum in the fill of the images under its child "Down", which empty while no song
// plays.
//
//   <MusicWaver mode="true" allSize="100"/>
//
// With `mode` they share the lower half of the spectrum as equal bands, on a logarithmic scale with more
// steps the larger `allSize` is. Without, each shows one bin, and changes less than twice a second.
class MusicWaver : public Component {
 public:
  static constexpr int kBins = 512;

  // Images past the last bin are emptied.
  void ShowSpectrum(std::span<const float> bins);

  void Configure(Fields& fields) override;

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  // The band mode's display.
  void ChangeWave(std::span<const float> bins);
  float BandFill(std::span<const float> bins, std::size_t band) const;
  int GetRightSize(float bandSum) const;

  bool mode_ = false;
  int allSize_ = 10;
  std::vector<Ref<Image>> musicNoteImgs_;
};

}  // namespace lanefall::inline play
