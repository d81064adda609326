/*
 * Turns steps of the play position into events. Enabling puts a provider on the shared roster,
 * through which it is told of songs and positions. Each advance first catches up with a grown
 * offset, then reports the timing, then raises the events of the frames passed since the last
 * call. Sub-beats are found apart from these, by comparing the beat timer with its value at the
 * call before.
 */
#include "analysis/playback/rhythm_event_provider.h"

#include <algorithm>
#include <cmath>

#include "engine/base/registry.h"

namespace lanefall::inline analysis {

void RhythmEventProvider::OnEnable() {
  Roster& roster = Shared<Roster>();
  roster.providers.emplace_back(this);
  // Comes after the provider has joined the roster; a song that is already loaded begins for it
  // here.
  roster.onEnabled(*this);
}

void RhythmEventProvider::OnDisable() {
  if (Roster* roster = FindShared<Roster>())
    std::erase_if(roster->providers, [this](const auto& provider) { return !provider || provider == this; });
}

void RhythmEventProvider::BeginSong(const DIYSongData& song) {
  // The target stays, so the first advance leaps to it: with a target of 50 and no frame passed,
  // frames 1 to 50 are raised at once.
  offset_ = 0;
  lastMoment_ = lastBeatTimer_ = 0;
  totalFrames_ = song.length;
  onNewSong(song.name, song.length);
}

void RhythmEventProvider::Advance(const DIYSongData& song, Position position, int greatestOffset) {
  targetOffset = std::clamp(targetOffset, 0, greatestOffset);
  // A growing offset passes the frames that it leaps over, so that no event is lost.
  while (offset_ < targetOffset) {
    const int leapt = position.passedFrame + ++offset_;
    PassSubBeats(song.beatGrid, static_cast<float>(leapt));
    PassFrame(song, leapt);
  }
  offset_ = targetOffset;

  const int frame = position.frame + offset_;
  const float moment = static_cast<float>(frame) + position.interpolation;
  timingUpdate(frame, position.interpolation, song.beatGrid.NextBeat(frame).length,
               song.beatGrid.BeatTimer(moment));
  // Goes on where the leap ended. From passed frame 100 to frame 102, with the offset growing from
  // 0 to 3, the leap raises 101 to 103 and this loop 104 and 105.
  for (int next = position.passedFrame + offset_ + 1; next <= frame; ++next) PassFrame(song, next);
  PassSubBeats(song.beatGrid, moment);
}

void RhythmEventProvider::PassFrame(const DIYSongData& song, int frame) {
  onFrameChanged(frame, song.length - 1);
  for (const OnsetType type : kOnsetTypes)
    if (const Onset* onset = song.BandOf(type).GetOnset(frame); StrengthOf(onset) > 0.0f)
      onOnset(type, *onset);
  if (song.beatGrid.IsBeat(frame) == 1) onBeat(song.beatGrid.NextBeat(frame));
  if (song.sections.IsChange(frame)) onChange(frame, song.sections.NextChange(frame));
}

void RhythmEventProvider::PassSubBeats(const BeatGrid& grid, float frame) {
  const float timer = grid.BeatTimer(frame);
  // Updated even on a jump back, so that the next call compares with the new place.
  const float before = std::exchange(lastBeatTimer_, timer);
  // A jump back, as at the end of the song, crosses no beat.
  if (frame < std::exchange(lastMoment_, frame)) return;
  const Beat beat = grid.PrevBeat(static_cast<int>(std::ceil(frame)));
  if (timer < before) onSubBeat(beat, 0);
  for (const int quarter : {2, 1, 3}) {
    // A quarter begins when its start lies after the old timer and not after the new: from 0.2 to
    // 0.3 crosses 0.25, so quarter 1 is raised.
    const float start = static_cast<float>(quarter) / 4;
    if (timer >= start && start > before) onSubBeat(beat, quarter);
  }
}

}  // namespace lanefall::inline analysis
