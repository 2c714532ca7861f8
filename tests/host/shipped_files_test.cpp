#include <set>
#include <string>

#include <gtest/gtest.h>
#include <sndfile.h>

#include "belt_announcer/kind_calls.h"
#include "host/rasteriser.h"
#include "support/stage.h"

namespace kelvado {
namespace {

/// 0 for a clip that cannot be opened.
double SecondsOf(const std::string& clip) {
  SF_INFO format{};
  const std::string path = KELVADO_ASSETS "/clips/" + clip + ".ogg";
  const Owned<SNDFILE, sf_close> file(sf_open(path.c_str(), SFM_READ, &format));
  return file ? static_cast<double>(format.frames) / format.samplerate : 0;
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
  arts.erase("");

  std::uintmax_t bytes = 0;
  for (const std::string& clip : clips) {
    ASSERT_GT(SecondsOf(clip), 0) << clip;
    bytes += std::filesystem::file_size(KELVADO_ASSETS "/clips/" + clip + ".ogg");
  }
  EXPECT_LE(bytes, 25'000'000u);
  const Rasteriser rasteriser(KELVADO_ASSETS);
  for (const std::string& art : arts) {
    EXPECT_NO_THROW(rasteriser.Art({Picture::Type::Art, art, 64, 64})) << art;
  }
}

TEST(ShippedFiles, ACallFillsTheWaitThatFollowsIt) {
  for (const Kind kind : kMainAndLegendKinds - Kind::Jet - Kind::Ombrisk) {
    const std::string name(NameOf(kind));
    for (const std::string& clip : {name + "_On", "L_" + name + "_On", "R_" + name + "_On"}) {
      EXPECT_NEAR(SecondsOf(clip), kCallTimings[kind].duration, 0.7) << clip;
    }
  }
  EXPECT_NEAR(SecondsOf("L_Ombrisk_On"), 7.3, 0.3);
  EXPECT_NEAR(SecondsOf("Dual_On"), 2.3, 0.3);
}

}  // namespace
}  // namespace kelvado
