#pragma once

#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace lanefall::inline analysis {

class Corvane;

// Takes a clip through the `Corvane` of its node to a chart file, named after the clip.
class BasicController : public Component {
 public:
  // Ends in one of the two events, unless another clip comes first.
  void SetAudioClip(AudioClipPtr clip);

  // With the speed that was drawn for the chart, in screens a second.
  Event<float> onChartWritten;
  // With the key of the text that says why.
  Event<std::string_view> onFailed;

 private:
  void OnCreate() override;
  void OnReadyToPlay();
  // Draws the speed, makes the chart of the analysed clip and writes it.
  void CreatePoint(const AudioClip& clip);

  Ref<Corvane> corvane_;
  AudioClipPtr audioClip_;
};

}  // namespace lanefall::inline analysis
