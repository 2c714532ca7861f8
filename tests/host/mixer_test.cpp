/*
 * Plays generated and broken clips through a real mixer and judges the samples that come out of a
 * loopback device. The fixture writes a test tone to a temporary folder, Source puts a sound on a
 * new object under a shared group, and Listen moves the mixer and the device forward together, one
 * frame of a sixtieth of a second at a time. No sound advances unless a test listens, so the times
 * below are exact counts of frames.
 */
#include "host/mixer.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <iterator>
#include <numbers>
#include <vector>

#include <gmock/gmock.h>

#include "host/error_list.h"
#include "scene/scene_object.h"
#include "support/temp_folder.h"

namespace kelvado {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kRate = 48000;

// The projection picks the sample furthest from zero but returns it with its sign, so the outer
// abs is needed: 0.2 and -0.5 give 0.5. The list must not be empty.
float Peak(const std::vector<float>& samples) {
  return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

/// Listens to the real mix through the loopback device.
class MixerTest : public testing::Test {
 protected:
  /// A third of a second that holds a whole number of waves. The clip's contents tell its format,
  /// so a lossless one can go by the usual ending.
  MixerTest() {
    // 16000 samples at 400 to a wave make 40 whole waves, so the end runs smoothly into the start
    // when the clip loops.
    std::vector<float> tone(kRate / 3);
    for (std::size_t i = 0; i < tone.size(); ++i) {
      tone[i] = 0.5f * std::cos(2 * std::numbers::pi_v<float> * static_cast<float>(i % 400) / 400);
    }
    SF_INFO format{0, kRate, 1, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 0, 0};
    // The mixer member already exists when this body runs. The file is closed at the end of the
    // body, so the clip is complete before a test plays it.
    const Owned<SNDFILE, sf_close> file(
        sf_open((folder.Path() / "tone.ogg").c_str(), SFM_WRITE, &format));
    sf_write_float(file.get(), tone.data(), std::ssize(tone));
  }

  const SoundSource& Source(const SoundSettings& settings) {
    // A deque does not move its elements when it grows at the end, so sources returned earlier
    // stay valid.
    SceneObject& object = objects.emplace_back("", &group, true);
    return object.Add<SoundSource>(object, mixer, settings);
  }

  // Without updating, the device goes on playing while the mixer gets no turn, as when the
  // program's main loop stalls.
  std::vector<float> Listen(int frames, bool updating = true) {
    constexpr std::size_t kPerFrame = kRate / 60;
    std::vector<float> mix(kPerFrame * static_cast<std::size_t>(frames));
    for (std::size_t at = 0; at < mix.size(); at += kPerFrame) {
      if (updating) mixer.Update();
      SoundDevice::Render({&mix[at], kPerFrame});
    }
    return mix;
  }

  bool IsSounding() {
    Listen(1);  // The limiter looks a little ahead.
    return Peak(Listen(1)) > 0.01f;
  }

  // Members are destroyed from the last to the first, so the objects and their sources go before
  // the group, the mixer, the error list and the folder.
  TempFolder folder;
  ErrorList errors;
  Mixer mixer{[] { return SoundDevice::OpenLoopback(kRate); }, folder.Path(), errors};
  SceneObject group{"", nullptr, true};
  std::deque<SceneObject> objects;
};

TEST_F(MixerTest, PlayingAgainStartsTheClipOver) {
  const SoundSource& source = Source({"tone"});
  source.Play();
  const float alone = Peak(Listen(15));
  source.Play();
  // The clip lasts 20 frames. Two copies at once would raise the peak, and without a restart the
  // sound would have ended long before frame 32, where the next check listens. Four frames later,
  // 21 after the restart, it must be over.
  EXPECT_NEAR(Peak(Listen(15)), alone, 0.01);
  EXPECT_TRUE(IsSounding());
  Listen(4);
  EXPECT_FALSE(IsSounding());
}

TEST_F(MixerTest, ASourceIsAsLoudAsItsVolume) {
  Source({"tone"}).Play();
  // Half a second outlasts the clip, so the first sound is over before the quieter one starts.
  const float full = Peak(Listen(30));
  Source({.clip = "tone", .volume = 0.25f}).Play();
  EXPECT_NEAR(Peak(Listen(30)) / full, 0.25, 0.01);
}

TEST_F(MixerTest, ASourceSoundsOnlyWhileItsObjectIsOnAndItIsNotStopped) {
  const SoundSource& source = Source({.clip = "tone", .loop = true});
  source.Play();
  EXPECT_TRUE(IsSounding());
  group.SwitchOff();
  // A play on an object that is off is dropped, not kept until the group comes back on.
  source.Play();
  group.SwitchOn();
  EXPECT_FALSE(IsSounding());

  source.Play();
  source.Stop();
  EXPECT_FALSE(IsSounding());

  source.Play();
  EXPECT_TRUE(IsSounding());
  objects.clear();
  EXPECT_FALSE(IsSounding());
}

TEST_F(MixerTest, ALoopHasNoSeamAndOutlastsAStall) {
  Source({.clip = "tone", .loop = true}).Play();
  Listen(1);
  // The frame that starts it is slow to paint.
  std::vector<float> mix = Listen(54, false);
  std::ranges::copy(Listen(180), std::back_inserter(mix));
  // The stretch from 0.8 to 0.9 s is the end of the 54 frames without an update, so the loop must
  // have been queued that far ahead.
  EXPECT_GT(Peak({mix.begin() + kRate * 8 / 10, mix.begin() + kRate * 9 / 10}), 0.4f);
  // Neighbouring samples of the tone differ by at most about 0.008 (0.5 × 2π / 400), so a step
  // over 0.02 is a seam or a gap. If there is none, the search returns the end, whose distance is
  // the full size.
  const auto jump = std::ranges::adjacent_find(
      mix, [](float before, float after) { return std::abs(after - before) > 0.02f; });
  EXPECT_EQ(jump - mix.begin(), std::ssize(mix));

  Listen(120, false);
  EXPECT_TRUE(IsSounding());
}

TEST_F(MixerTest, HundredsOfCallsAtOnceAreAllVoicedWithoutClipping) {
  // Added up, the 400 tones reach 400 × 0.02 × 0.5 = 4, so the limiter has to bring the mix down.
  // Up to 1 % of the samples may still pass 1.
  for (int i = 0; i < 400; ++i) Source({.clip = "tone", .volume = 0.02f}).Play();
  const SoundSource& last = Source({.clip = "tone", .loop = true});
  last.Play();
  const std::vector<float> mix = Listen(20);
  const auto clipped =
      std::ranges::count_if(mix, [](float sample) { return std::abs(sample) > 1; });
  EXPECT_GT(Peak(mix), 0.7f);
  EXPECT_LT(clipped, std::ssize(mix) / 100);
  EXPECT_EQ(alGetError(), AL_NO_ERROR);
  // A second later the short tones have ended, so what still sounds is the loop that was started
  // last.
  Listen(60);
  EXPECT_TRUE(IsSounding());
}

TEST_F(MixerTest, AMissingOrCorruptClipIsNamedAndTheRestPlayOn) {
  const std::string whole = ReadFile(KELVADO_ASSETS "/clips/Boost_On.ogg");
  folder.Write("noise.ogg", "This is no sound.");
  folder.Write("short.ogg", whole.substr(0, whole.size() / 2));
  Source({"tone"}).Play();
  for (const char* clip : {"absent", "noise", "short"}) {
    Source({clip}).Play();
    // The three rounds take six frames in all, well within the tone's 20, so it is the tone that
    // must still be heard.
    EXPECT_TRUE(IsSounding());
  }
  EXPECT_THAT(errors.messages,
              ElementsAre(HasSubstr("absent.ogg"), HasSubstr("noise.ogg"), HasSubstr("short.ogg")));
}

}  // namespace
}  // namespace kelvado
