/*
 * Asks AudioMgr for the song's spectrum at a fixed interval of frames and writes it into the fill
 * of the images gathered at creation. `mode` picks the interval and the display: one bin for each
 * image, or a band of bins summed and put on a logarithmic scale. An empty spectrum takes the same
 * path and sets the fills to 0.
 */
#include "play/wave/music_waver.h"

#include <cmath>
#include <numeric>

#include "engine/base/clock.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/image.h"
#include "resources/audio_mgr.h"

namespace lanefall::inline play {
namespace {

constexpr int kFramesPerSample = 50, kFramesPerBands = 2;
constexpr float kSampleGain = 6;

}  // namespace

LANEFALL_COMPONENT(MusicWaver);

void MusicWaver::Configure(Fields& fields) {
  fields.Read("mode", mode_);
  fields.Read("allSize", allSize_);
  // BandFill divides by it.
  if (allSize_ <= 0) fields.Complain("allSize must be above 0");
  if (!GetNode().Find("Down")) fields.Complain("a music waver needs a child named Down");
}

void MusicWaver::OnCreate() {
  for (const Node* child : GetNode().Get("Down").Children()) {
    if (Image* image = child->GetComponent<Image>()) musicNoteImgs_.emplace_back(image);
  }
}

void MusicWaver::Update() {
  if (Shared<Clock>().FrameCount() % (mode_ ? kFramesPerBands : kFramesPerSample) != 0) return;
  ShowSpectrum(AudioMgr::Instance().GetSpectrumData(kBins));
}

void MusicWaver::ShowSpectrum(std::span<const float> bins) {
  if (mode_) return ChangeWave(bins);
  for (std::size_t i = 0; i < musicNoteImgs_.size(); ++i) {
    musicNoteImgs_[i]->SetFillAmount(i >= bins.size() ? 0 : bins[i] * kSampleGain);
  }
}

void MusicWaver::ChangeWave(std::span<const float> bins) {
  for (std::size_t i = 0; i < musicNoteImgs_.size(); ++i) {
    musicNoteImgs_[i]->SetFillAmount(i >= bins.size() ? 0 : BandFill(bins, i));
  }
}

float MusicWaver::BandFill(std::span<const float> bins, std::size_t band) const {
  // 512 bins and 32 images make bands of 8, so band 3 sums bins 24 to 31.
  const std::size_t width = bins.size() / 2 / musicNoteImgs_.size();
  const std::span<const float> own = bins.subspan(band * width, width);
  return GetRightSize(std::reduce(own.begin(), own.end())) / (allSize_ * 0.5f);
}

int MusicWaver::GetRightSize(float bandSum) const {
  // The cast makes the steps: with `allSize` 100 a sum of 0.1 gives 19, which BandFill turns into
  // 0.38; with 10 it gives 1, and so 0.2.
  return static_cast<int>(std::log1p(bandSum) * allSize_ * 2);
}

}  // namespace lanefall::inline play
