/*
 * Turns a clip into a chart file in two steps joined by an event: `SetAudioClip` keeps the clip
 * and hands it to `Corvane`, and `OnReadyToPlay` takes it back and has notes made from the onsets.
 * The speed is drawn before the notes, since it sets how close together they may lie.
 */
#include "analysis/chart/basic_controller.h"

#include "analysis/chart/chart_rules.h"
#include "analysis/chart/diy_notes_writer.h"
#include "analysis/playback/corvane.h"
#include "analysis/song/song_analysis.h"
#include "core/tables/global_data.h"
#include "engine/scene/node.h"
#include "ui/root/ui_root.h"

namespace lanefall::inline analysis {
namespace {

// A song must be longer than this many seconds.
constexpr float kTooShort = 30;

ChartRules RulesFor(const AudioClip& clip, float speed) {
  const float tileLength = ItemDataManager::Instance().GetItem(kTapTileId)->DefaultLength;
  // The gap shrinks as the speed grows: a tile of 480 on a canvas 1920 high, at 1.25 screens a
  // second, gives 480 / 2400 = 0.2 seconds.
  return {.samples = AnalysedSamplesOf(clip),
          .length = static_cast<float>(clip.Length()),
          .gap = tileLength / (UIRoot::GetMainCanvasV2Y() * speed),
          .holdChance = ConfigValue(ConfigEntry::kChartHoldChance),
          .doubleChance = ConfigValue(ConfigEntry::kChartDoubleChance)};
}

}  // namespace

void BasicController::OnCreate() {
  corvane_ = GetNode().GetOrAddComponent<Corvane>();
  corvane_->OnReadyToPlay.Bind(this, &BasicController::OnReadyToPlay);
}

void BasicController::SetAudioClip(AudioClipPtr clip) {
  if (clip->Length() <= kTooShort) return onFailed("over_30_seconds_1");
  audioClip_ = std::move(clip);
  corvane_->NewSong(audioClip_);
}

void BasicController::OnReadyToPlay() {
  // Taking the clip out of the member means that a repeated event charts nothing.
  if (const AudioClipPtr clip = std::exchange(audioClip_, nullptr)) CreatePoint(*clip);
}

void BasicController::CreatePoint(const AudioClip& clip) {
  Random& random = Shared<Random>();
  const float speed = ConfigValue(random.Range(0, 2) == 1 ? ConfigEntry::kChartSpeedFactorB
                                                          : ConfigEntry::kChartSpeedFactorA);

  const std::vector<noteStruct> notes = MakeChart(corvane_->All().onsets, RulesFor(clip, speed), random);
  // Tested before the write, so a song without notes leaves an older chart in place.
  if (notes.empty()) return onFailed("diy_nobeats");
  if (!DIYNotesWriter::write(clip.Name(), notes, DIYNotesWriter::Folder())) return onFailed("disk_full");
  onChartWritten(speed);
}

}  // namespace lanefall::inline analysis
