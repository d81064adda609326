/*
 * Checks the path of sound from MP3 bytes to the output device: decoding and seeking in a clip,
 * then playing, mixing, position and spectrum. Most playback tests use a simulated output or none,
 * so time passes only with the frames and results repeat exactly. The last test opens a real SDL
 * device, whose own thread mixes while players are made and destroyed. Test sounds are generated,
 * encoded and decoded again, so comparisons with the original allow for what the codec loses.
 */
#include "engine/audio/audio.h"

#include <cstdlib>
#include <thread>

#include <gmock/gmock.h>

#include "engine/audio/audio_player.h"
#include "engine/audio/mp3_decoder.h"
#include "engine/audio/simulated_output.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "support/mp3.h"

namespace lanefall {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kRate = 44100;

AudioClipPtr ClipOf(const Pcm& sound) { return AudioClip::FromMp3("clip", EncodeMp3(sound)); }

// A rising tone: no stretch of it is like another.
Pcm Sweep(double seconds, int rate = kRate, int channels = 2) {
  // Tone supplies a buffer of the right size, and its samples are all overwritten. The whole
  // division by channels gives the channels of one moment the same value.
  Pcm sound = Tone(seconds, 0, rate, channels);
  for (std::size_t i = 0; i < sound.samples.size(); ++i) {
    const double time = static_cast<double>(i / channels) / rate;
    sound.samples[i] = static_cast<float>(0.5 * std::sin(time * (1500 + 900 * time)));
  }
  return sound;
}

// Runs over the length of a, so b must be at least as long.
float LargestDifference(std::span<const float> a, std::span<const float> b) {
  float largest = 0;
  for (std::size_t i = 0; i < a.size(); ++i) largest = std::max(largest, std::abs(a[i] - b[i]));
  return largest;
}

TEST(AudioClip, DecodesGaplessAndSeeksExactlyInEveryCommonFormat) {
  for (const auto& [rate, channels] : {std::pair{44100, 2}, {48000, 2}, {32000, 1}, {22050, 2}, {8000, 1}}) {
    SCOPED_TRACE(rate);
    const Pcm original = Sweep(2, rate, channels);
    const AudioClipPtr clip = ClipOf(original);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->SampleRate(), rate);
    ASSERT_EQ(clip->Channels(), channels);
    // The exact length shows that the padding an encoder adds at both ends has been cut off.
    ASSERT_EQ(clip->Samples(), 2 * rate);
    const std::vector<float> decoded = clip->Decode()->samples;
    EXPECT_LT(LargestDifference(std::span(decoded).first(rate), original.samples), 0.08f);

    Mp3Decoder decoder(*clip);
    std::array<float, 600> piece;
    // Positions count samples per channel. They go back and forth and take in the very start, the
    // tail and 1152, the length of an MPEG-1 Layer III frame.
    for (const int sample : {rate + 77, 1, 2 * rate - 600, 1152, 0}) {
      decoder.Seek(sample);
      decoder.Read(piece);
      // Far tighter than the limit above, because both sides were decoded from the same bytes.
      EXPECT_LT(LargestDifference(piece, std::span(decoded).subspan(sample * channels)), 1e-4f) << sample;
    }
  }
}

TEST(AudioClip, RefusesWhatIsNotMp3AndPlaysWhatIsLeftOfACutFile) {
  Random random(1);
  std::string noise(50000, '\0');
  // Noise of this length is likely to contain bytes that look like a frame header, so one match
  // must not be enough to accept it.
  for (char& byte : noise) byte = static_cast<char>(random.Next());
  for (const std::string& bytes : {std::string(), std::string("<html>Not found</html>"), noise}) {
    EXPECT_FALSE(AudioClip::FromMp3("broken", bytes));
  }

  const std::string whole = EncodeMp3(Tone(2));
  const AudioClipPtr cut = AudioClip::FromMp3("cut", whole.substr(0, whole.size() / 2));
  ASSERT_TRUE(cut);
  EXPECT_NEAR(cut->Length(), 1, 0.1);
  std::stop_source stop;
  // Stopped before it begins, the decoding returns nothing rather than a part.
  stop.request_stop();
  EXPECT_FALSE(cut->Decode(stop.get_token()));
}

class AudioTest : public testing::Test {
 protected:
  void Step(double seconds) {
    // Rounds to whole frames, so 0.5 seconds is 30 frames.
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) engine.RunFrame(kFrame);
  }

  // Keeps all that is mixed from now on.
  void Capture() {
    const auto keep = [this](std::span<const float> samples, double heardAt) {
      // The first buffer fixes when sample 0 of the recording is heard; later ones follow on from
      // it.
      if (mixed.empty()) firstHeardAt = heardAt;
      mixed.insert(mixed.end(), samples.begin(), samples.end());
    };
    Shared<Audio>().SetOutput(std::make_unique<SimulatedOutput>(SimulatedDevice{.onBuffer = keep}));
  }

  // Comes before the player, so the engine is there first and goes last.
  Engine engine;
  AudioPlayer player;
  std::vector<float> mixed;
  double firstHeardAt = 0;
};

TEST_F(AudioTest, WithoutADeviceThePositionFollowsTheFrames) {
  player.SetClip(ClipOf(Tone(2)));
  player.Play();
  // Sound ignores the time scale; the half second below must still pass.
  Shared<Clock>().SetTimeScale(0);
  Step(0.5);
  EXPECT_EQ(player.TimeSamples(), kRate / 2);

  player.Pause();
  Step(5);
  player.Resume();
  engine.SetPaused(true);
  Step(5);
  engine.SetPaused(false);
  player.SetPitch(2);
  Step(0.5);
  // Half a second at normal pitch plus half at double. Neither the pause of the player nor that of
  // the engine adds to it.
  EXPECT_EQ(player.Time(), 1.5);

  Step(0.3);
  // The clip has run past its 2 seconds and rewound, and resuming must not start it again.
  player.Resume();
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(player.TimeSamples(), 0);
}

TEST_F(AudioTest, ThePositionNamesTheSampleBeingHeardThroughSeekAndLoop) {
  player.SetClip(ClipOf(Sweep(2)));
  const std::vector<float> decoded = player.Clip()->Decode()->samples;
  Capture();
  // Recording starts before the sound, so the moment of the first sample is known.
  Step(0.1);
  player.SetLoop(true);
  player.SetRange(0.5, 1.2);
  player.SetTime(1);
  player.Play();
  Step(0.05);

  // Two seconds over a range of 0.7, begun at 1, cross the loop point three times.
  for (int frame = 0; frame < 120; ++frame) {
    Step(kFrame);
    // The small addition keeps a product just under a whole number from being cut to the sample
    // before.
    const auto heard =
        static_cast<std::size_t>((Shared<Clock>().UnscaledTime() - firstHeardAt) * kRate + 0.01);
    ASSERT_THAT(player.Time(), testing::AllOf(testing::Ge(0.5), testing::Lt(1.2)));
    // The sweep changes by up to about 0.04 from one sample to the next, so a position wrong by
    // one sample would soon show. The factor 2 picks the left channel.
    ASSERT_NEAR(mixed.at(2 * heard), decoded.at(2 * player.TimeSamples()), 1e-3) << frame;
  }
}

TEST_F(AudioTest, MixesOtherRatesAtTheirPitchAndVolume) {
  AudioPlayer muted;
  muted.SetClip(ClipOf(Tone(1, 3000)));
  muted.SetMuted(true);
  muted.Play();
  player.SetClip(ClipOf(Tone(1, 440, 22050, 1)));
  player.SetVolume(0.5f);
  player.Play();
  // Recording begins after Play, so the first sample kept is the first of the clip.
  Capture();
  Step(1.2);

  // Mono at half the rate must come out as stereo at 44100, with half the volume. The missing 3000
  // hertz shows that the muted player adds nothing.
  const Pcm expected = Tone(0.9, 440, kRate, 2, 0.25f);
  EXPECT_LT(LargestDifference(expected.samples, mixed), 0.03f);
  EXPECT_FALSE(player.IsPlaying());
  // Eight samples are allowed for the resampler to run out; after that the silence must be exact.
  EXPECT_THAT(std::vector(mixed.begin() + 2 * (kRate + 8), mixed.end()), testing::Each(0.0f));
}

TEST_F(AudioTest, KeepsWithAFastDeviceThroughStalls) {
  constexpr double kSpeed = 1.001;
  player.SetClip(AudioClip::FromMp3("long", SilentMp3(40)));
  player.Play();
  Shared<Audio>().SetOutput(std::make_unique<SimulatedOutput>(SimulatedDevice{.speed = kSpeed}));
  for (int frame = 1; frame <= 1800; ++frame) {
    // Every 97th frame stalls for 0.1 seconds.
    engine.RunFrame(frame % 97 == 0 ? 0.1 : kFrame);
    // Over some 31 seconds the device gains about 31 milliseconds, so a position that followed the
    // frames alone would leave the 1 millisecond limit. The constant lag is 512 samples.
    ASSERT_NEAR(player.Time(), Shared<Clock>().UnscaledTime() * kSpeed - 512.0 / kRate, 0.001) << frame;
  }
}

TEST_F(AudioTest, TheSpectrumShowsWhatPlaysNow) {
  constexpr double kBinHertz = kRate / 1024.0;
  // Both tones lie exactly on a bin, at about 861 and 4307 hertz, so their peaks are not shared
  // between neighbours.
  Pcm sound = Tone(1, 20 * kBinHertz);
  const Pcm higher = Tone(1, 100 * kBinHertz);
  sound.samples.insert(sound.samples.end(), higher.samples.begin(), higher.samples.end());
  player.SetClip(ClipOf(sound));
  player.Play();

  std::array<float, 512> bins;
  const auto loudest = [&](SpectrumWindow window) {
    player.GetSpectrum(bins, window);
    return std::ranges::max_element(bins) - bins.begin();
  };
  for (int frame = 0; frame < 50; ++frame, Step(kFrame)) ASSERT_EQ(loudest(SpectrumWindow::Hann), 20);
  Step(0.7);
  EXPECT_EQ(loudest(SpectrumWindow::Rectangular), 100);
  // Without a taper the bin shows the tone's own amplitude.
  EXPECT_NEAR(bins[100], 0.5, 0.04);
  player.SetTime(0.2);
  EXPECT_EQ(loudest(SpectrumWindow::BlackmanHarris), 20);
  // The mean of the Blackman-Harris window is about 0.36, which turns 0.5 into 0.18.
  EXPECT_NEAR(bins[20], 0.18, 0.02);

  player.Pause();
  player.GetSpectrum(bins);
  EXPECT_THAT(bins, testing::Each(0.0f));
}

TEST_F(AudioTest, PlayersComeAndGoWhileTheDeviceThreadMixes) {
  setenv("SDL_AUDIODRIVER", "no such driver", 1);
  EXPECT_FALSE(OpenSoundDevice());
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto device = OpenSoundDevice();
  ASSERT_TRUE(device);
  Shared<Audio>().SetOutput(std::move(device));

  const std::string effect = EncodeMp3(Tone(0.1));
  player.SetClip(ClipOf(Tone(0.3)));
  player.Play();
  double position = 0;
  // The limit on frames ends the loop even if the device never finishes the clip.
  for (int frame = 0; frame < 10000 && player.IsPlaying(); ++frame) {
    ASSERT_GE(player.Time(), position);
    position = player.Time();
    // Destroyed at the end of each pass, usually while its sound is still playing.
    AudioPlayer brief;
    brief.SetClip(AudioClip::FromMp3("effect", effect));
    brief.Play();
    // The device thread runs in real time, so stepping frames alone would not let it advance.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Step(kFrame);
  }
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_GT(position, 0);
}

}  // namespace
}  // namespace lanefall
