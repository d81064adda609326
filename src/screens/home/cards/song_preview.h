#pragma once

#include <string>

#include "engine/scene/node.h"
#include "services/analytics/event_names.h"

namespace lanefall::inline core {
struct SongData;
}
namespace lanefall::inline engine {
class Button;
class Image;
}  // namespace lanefall::inline engine

namespace lanefall::inline screens {

// A song's cover, which plays a part of the song when it is tapped: the component of the piece `SongCover`.
// It follows the song player, so that of all covers only those of the song being heard show as playing.
//
// Fields: `cover`; the buttons `play` and `stop`; `ring`, which empties as the audio downloads; and, if
// there is one, a `highlight` that is shown with the stop button.
class SongPreview : public Component {
 public:
  // The page is the one that a preview is reported under.
  void Show(const SongData& song, Event_DataPage page);
  void Play();
  void Stop();
  // For a window that answers them itself.
  Button& PlayButton() const { return *playBtn_; }
  Button& StopButton() const { return *stopBtn_; }

  void Configure(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void OnPlayMusicBtnClick();
  void OnStopMusicBtnClick();
  void OnSongChanged(const std::string& name);
  void OnSongFailed(const std::string& name);
  void FollowPlayer();
  void ShowPlaying(bool playing);
  bool IsLoading() const;
  Routine ShowProgress();

  const SongData* song_ = nullptr;
  Event_DataPage page_ = Event_DataPage::main;
  Ref<Image> cover_, ring_;
  Ref<Button> playBtn_, stopBtn_;
  Ref<Node> highlight_;
};

}  // namespace lanefall::inline screens
