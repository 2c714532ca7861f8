/*
 * Checks the assets themselves: that the scenes' clips and pictures exist and can be read, and
 * that the clips have the levels and lengths that the program's timing relies on. Clip opens a
 * sound file and hands it out piece by piece, and Decibels turns a piece into a level. The limits
 * are measured on the decoded samples, so replacing a sound can fail these tests without any
 * change to the code.
 */
#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sndfile.h>

#include "belt_announcer/kind_calls.h"
#include "host/rasteriser.h"
#include "support/stage.h"

namespace kelvado {
namespace {

struct Clip {
  explicit Clip(const std::string& name)
      : file(sf_open((KELVADO_ASSETS "/clips/" + name + ".ogg").c_str(), SFM_READ, &format)) {}

  /// Fewer at the clip's end.
  std::vector<float> Read(double seconds) const {
    // Each call goes on from where the last one ended. The count covers the given time only if the
    // clip has one channel.
    std::vector<float> samples(static_cast<std::size_t>(seconds * format.samplerate));
    samples.resize(
        static_cast<std::size_t>(sf_read_float(file.get(), samples.data(), std::ssize(samples))));
    return samples;
  }

  // This must come before the file: sf_open fills it in while the file member is being
  // initialised, and in the other order the braces would clear it again.
  SF_INFO format{};
  Owned<SNDFILE, sf_close> file;
};

/// 0 for a clip that cannot be opened.
double SecondsOf(const std::string& name) {
  const Clip clip(name);
  return clip.file ? static_cast<double>(clip.format.frames) / clip.format.samplerate : 0;
}

double Decibels(const std::vector<float>& samples) {
  // The tiny starting value keeps the logarithm finite for pure silence. A steady 0.1 gives a mean
  // square of 0.01, which is -20 dB. The list must not be empty, as the sum is divided by its
  // size.
  const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 1e-9);
  return 10 * std::log10(energy / static_cast<double>(samples.size()));
}

TEST(ShippedFiles, EveryClipAndPictureThatASceneNamesIsThere) {
  std::set<std::string> clips;
  std::set<std::string> arts;
  for (const auto& file : std::filesystem::directory_iterator(KELVADO_ASSETS "/scenes")) {
    const Stage stage(file.path().parent_path(), file.path().stem());
    for (const SceneObject& object : stage.RunningEngine().RunningScene().Objects()) {
      if (const auto* sound = object.Find<SoundSource>()) clips.insert(sound->Settings().clip);
      if (const auto* image = object.Find<Image>()) arts.insert(image->art);
    }
  }
  // An image may have no art, which is not a file to look for.
  arts.erase("");

  std::uintmax_t bytes = 0;
  for (const std::string& clip : clips) {
    // A clip that cannot be opened has length 0 and ends the test here, before file_size would
    // throw for it.
    ASSERT_GT(SecondsOf(clip), 0) << clip;
    bytes += std::filesystem::file_size(KELVADO_ASSETS "/clips/" + clip + ".ogg");
  }
  EXPECT_LE(bytes, 25'000'000u);
  const Rasteriser rasteriser(KELVADO_ASSETS);
  for (const std::string& art : arts) {
    EXPECT_NO_THROW(rasteriser.Art({Picture::Type::Art, art, 64, 64})) << art;
  }
}

TEST(ShippedFiles, EveryClipStartsWithoutAClickAndIsASoundThatASpeakerCanPlay) {
  for (const auto& file : std::filesystem::directory_iterator(KELVADO_ASSETS "/clips")) {
    const std::string name = file.path().stem();
    // A clip of its own is read here, so that the loop below still starts at the first sample. An
    // empty clip makes at(0) throw.
    EXPECT_LT(std::abs(Clip(name).Read(0.01).at(0)), 0.02) << name;

    const Clip clip(name);
    double loudest = -100;
    double offset = 0;
    for (std::vector<float> part; !(part = clip.Read(0.1)).empty();) {
      loudest = std::max(loudest, Decibels(part));
      const double sum = std::accumulate(part.begin(), part.end(), 0.0);
      // Dividing by the length of a full piece, not of this one, gives a short tail at the end
      // little weight.
      offset = std::max(offset, std::abs(sum) / (0.1 * clip.format.samplerate));
    }
    EXPECT_GT(loudest, -21) << name;
    EXPECT_LT(offset, 0.03) << name;  // A flat line has a level too, but makes no sound.
  }
}

TEST(ShippedFiles, TheCallsOfAFinisherTakeTurns) {
  const auto expectSpeaksIn = [](int ownTurn, const std::string& name) {
    const Clip clip(name);
    for (int turn = 0; turn < 3; ++turn) {
      // The turns run from 0 to 1.32 s, to 3.065 s and to 4.81 s. A clip must be louder than -24
      // dB in its own turn and quieter than -32 dB in the others, so that calls started together
      // do not talk over each other. A clip that has already ended counts as silent.
      const std::vector<float> part = clip.Read(turn == 0 ? 1.32 : 1.745);
      const double level = part.empty() ? -100 : Decibels(part);
      EXPECT_TRUE(turn == ownTurn ? level > -24 : level < -32) << name << ' ' << level;
    }
  };
  for (const char* title : {"VicSound", "GVicSound", "GrandStrike_Sound"}) expectSpeaksIn(0, title);
  expectSpeaksIn(1, "Hyper");
  for (const Kind kind : kMainAndLegendKinds) {
    expectSpeaksIn(1, "L_" + std::string(NameOf(kind)) + "_V");
    expectSpeaksIn(2, "R_" + std::string(NameOf(kind)) + "_V");
  }
}

TEST(ShippedFiles, ACallFillsTheWaitThatFollowsIt) {
  for (const Kind kind : kMainAndLegendKinds - Kind::Jet - Kind::Ombrisk) {
    const std::string name(NameOf(kind));
    for (const std::string& clip : {name + "_On", "L_" + name + "_On", "R_" + name + "_On"}) {
      // The plain, left and right calls of a kind share one duration in the table, so each must
      // come within 0.7 s of it.
      EXPECT_NEAR(SecondsOf(clip), kCallTimings[kind].duration, 0.7) << clip;
    }
  }
  EXPECT_NEAR(SecondsOf("L_Ombrisk_On"), 7.3, 0.3);
  EXPECT_NEAR(SecondsOf("Dual_On"), 2.3, 0.3);
}

}  // namespace
}  // namespace kelvado
