/*
 * Plays thousands of random frames against the real scenes and checks what must hold after each.
 * `RandomPlayer` is the engine's sound output, machine and journal at once: its `RunFrame` draws
 * finger, key, network and clock changes, then hands time and inputs to the engine, which calls
 * back into the player. The callbacks gather visits and clips and turn errors into test failures.
 * After each frame the test counts the items in the slots of the running scene.
 */
#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/scripts.h"
#include "engine/engine.h"
#include "engine/layout.h"

namespace kelvado {
namespace {

/// A child with three fingers, no plan and a bad connection.
class RandomPlayer final : public SoundOutput, public Machine, public Journal {
 public:
  void RunFrame(Engine& engine) {
    std::vector<Input> inputs;
    for (int finger = 0; finger < 3; ++finger) MoveFinger(finger, engine.RunningScene(), inputs);
    // In the menu the back key would end the game.
    if (OneIn(engine.RunningScene().Name() == "Belt" ? 900 : 200) &&
        engine.RunningScene().Name() != "Main Menu") {
      inputs.emplace_back(BackKey{});
    }
    if (OneIn(100)) network_ = static_cast<Reachability>(random_() % 3);
    // One frame in twenty jumps 0.7 seconds, the rest 0.05; that averages 0.0825, so 30,000 frames
    // cover about 41 minutes.
    seconds_ += OneIn(20) ? 0.7 : 0.05;
    engine.RunFrame(seconds_, inputs);
  }

  std::map<std::string, int> visits;
  std::set<std::string> clipsPlayed;

 private:
  bool OneIn(unsigned chances) { return random_() % chances == 0; }

  // A free finger goes down in a third of frames, and half of those lift again at once as a tap. A
  // held one moves in 1 of 8 frames, else lifts in 1 of 4, so about 7 of 32 frames end a hold.
  void MoveFinger(int finger, const Scene& scene, std::vector<Input>& inputs) {
    using enum PointerEvent::Phase;
    const auto held = fingers_.find(finger);
    if (held == fingers_.end()) {
      if (!OneIn(3)) return;
      const Vec2 at = fingers_[finger] = Aim(scene);
      inputs.emplace_back(PointerEvent{Down, finger, at});
      if (OneIn(2)) return;
    } else if (OneIn(8)) {
      held->second = Aim(scene);
      inputs.emplace_back(PointerEvent{Move, finger, held->second});
      return;
    } else if (!OneIn(4)) {
      return;
    }
    // `extract` frees the finger and gives back where it last was.
    inputs.emplace_back(PointerEvent{Up, finger, fingers_.extract(finger).mapped()});
  }

  /// Anywhere, a little off the canvas too, but for the most part on a control.
  Vec2 Aim(const Scene& scene) {
    for (;;) {
      // x runs from -20 to 919 and y from -20 to 439.
      const Vec2 at{static_cast<float>(random_() % 940) - 20,
                    static_cast<float>(random_() % 460) - 20};
      const SceneObject* control = ControlAt(scene, at);
      // Such a hit is drawn again 29 times in 30.
      if (control && control->Name() == "Menu_Key" && !OneIn(30)) continue;
      if (control || OneIn(3)) return at;
    }
  }

  void Play(const SoundSource& source) override { clipsPlayed.insert(source.Settings().clip); }
  void SceneEntered(std::string_view name) override { ++visits[std::string(name)]; }
  void Error(std::string_view message) override { ADD_FAILURE() << message; }
  Reachability NetworkReachability() override { return network_; }
  WallTime WallClock() override {
    return WallTime(std::chrono::milliseconds(static_cast<long>(seconds_ * 1000)));
  }

  std::mt19937 random_{2026};
  std::map<int, Vec2> fingers_;
  Reachability network_ = Reachability::Local;
  double seconds_ = 0;
};

std::ptrdiff_t ItemsIn(const Scene& scene, const std::string& holder) {
  return std::ranges::count_if(scene.Object(holder).Children(), &SceneObject::IsOn);
}

TEST(RandomPlay, NeverRaisesAnErrorNorPutsTwoItemsInOneSlot) {
  RandomPlayer player;
  // Declared after the player, which must still be there while the engine is torn down.
  Engine engine({KELVADO_ASSETS "/scenes", AllScripts()}, {player, player, player});
  engine.EnterFirstScene("Main Menu");
  for (int frame = 0; frame < 30'000; ++frame) {
    player.RunFrame(engine);
    const Scene& scene = engine.RunningScene();
    if (scene.Name() == "Laser") {
      ASSERT_LE(ItemsIn(scene, "Window"), 1) << "frame " << frame;
    } else if (scene.Name() == "Ardeline") {
      ASSERT_LE(ItemsIn(scene, "Socket"), 1) << "frame " << frame;
    } else if (scene.Name() == "Belt") {
      for (const std::string side : {"L", "R"}) {
        const std::ptrdiff_t items = ItemsIn(scene, side + "_Items");
        ASSERT_EQ(items, scene.Object(side + "_Buckle").IsOn() ? 1 : 0) << "frame " << frame;
        ASSERT_EQ(items, scene.Object("Data_" + side).IsOn() ? 1 : 0) << "frame " << frame;
        // An item may be in without being set, but not set without being in.
        ASSERT_GE(items, scene.Object("Set_" + side).IsOn() ? 1 : 0) << "frame " << frame;
        ASSERT_EQ(items, scene.Object(side + "_Notice").OwnFlag() ? 0 : 1) << "frame " << frame;
      }
    }
  }

  // It proves little unless it got about.
  EXPECT_EQ(player.visits.size(), 5u);
  EXPECT_GT(player.clipsPlayed.size(), 200u);
  EXPECT_TRUE(player.clipsPlayed.contains("Fever_Draw"));
}

}  // namespace
}  // namespace kelvado
