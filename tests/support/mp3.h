#pragma once

#include <string>

#include "engine/audio/audio_clip.h"

namespace lanefall {

// A sine tone, the same in every channel.
Pcm Tone(double seconds, double hertz = 440, int sampleRate = 44100, int channels = 2, float level = 0.5f);

// Short bursts of noise with silence between them, on every beat from the second on.
Pcm Drums(double seconds, double bpm = 120, int sampleRate = 44100, int channels = 2);

enum class BitRate { Constant, Variable };

// The bytes of an MP3 file that decodes to exactly as many samples, at the same rate.
std::string EncodeMp3(const Pcm& sound, BitRate bitRate = BitRate::Constant);

// A silent MP3 file of about that length, made at once however long it is.
std::string SilentMp3(double seconds);

}  // namespace lanefall
