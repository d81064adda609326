#pragma once

#include <string>

#include "engine/audio/audio_clip.h"

namespace lanefall::bake {

// How loud a sound seems while it sounds, in decibels below full scale: weighted for the ear and with the
// pauses left out, after the manner of broadcast meters. Minus infinity for silence.
double Loudness(const Pcm& sound);

// Brings the sound to that loudness, with a limiter that leaves the encoder room to overshoot.
void Normalise(Pcm& sound, double loudness);

// Cuts off what has died away at the end.
void TrimEnd(Pcm& sound);

void FadeOut(Pcm& sound, double seconds);

// A stereo sound as an MP3 file that tells a decoder the encoder's delay and padding, so that no sample
// moves.
std::string EncodeGaplessMp3(const Pcm& sound);

}  // namespace lanefall::bake
