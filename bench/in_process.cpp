/*
 * Times the parts of the app that can run inside this program, and pairs each result with a floor
 * from the same run. Small pieces of work go through Google Benchmark on a belt with no window or
 * sound, and a custom reporter keeps the fastest repetition of each. Presses on controls are timed
 * by hand on a full rig instead, because a press counts only while its pictures and clips are new
 * to the belt, which a repeating loop cannot offer. The results meet in one list, with each target
 * worked out beside its numbers.
 */
#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <map>
#include <span>
#include <sstream>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "app/scripts.h"
#include "belt_rig.h"
#include "engine/actions.h"
#include "figure.h"

namespace kelvado {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// About 16,667 µs. A hundredth of it is the 167 µs limit for a frame with 1,000 announcements.
constexpr double kFrameMicroseconds = 1e6 / 60;
/// A press is timed on so many fresh belts.
constexpr std::size_t kBelts = 7;

/// The belt with no window and no sound.
struct BareBelt {
  BareBelt() { engine.EnterFirstScene("Belt"); }

  // The scene must have been entered, since the call is bound to an object in it.
  Action DualPress() const {
    return MakeCall(engine.RunningScene(), "DriverSoundController.Dual_On_Impact", "Announcers",
                    {});
  }

  // These three come before the engine because it is built from them. Members are initialised in
  // order of declaration and destroyed in reverse, so they also outlive it.
  SoundOutput silence;
  ThisMachine machine;
  Journal journal;
  Engine engine{{AssetsBesideProgram() / "scenes", AllScripts()}, {silence, machine, journal}};
};

// The call is bound once, outside the loop, so only the press itself is timed.
void EmptyDualPress(benchmark::State& state) {
  const BareBelt belt;
  const Action press = belt.DualPress();
  while (state.KeepRunning()) press();
}

void BareLoop(benchmark::State& state) {
  // No flag is set, so the search finds nothing and has to read all 3,634.
  std::array<bool, 3634> flags{};
  while (state.KeepRunning()) {
    // Makes the compiler assume that the array may have changed. Otherwise it could search once
    // and reuse the answer for every iteration.
    benchmark::DoNotOptimize(flags);
    benchmark::DoNotOptimize(std::ranges::find(flags, true));
  }
}

// Both slots are filled first, and then each press starts one more announcement beside the earlier
// ones. The loop times a frame with all of them pending.
void WaitingFrame(benchmark::State& state, int announcements) {
  BareBelt belt;
  belt.engine.RunningScene().Object("L_Boost").SwitchOn();
  belt.engine.RunningScene().Object("R_Hammer").SwitchOn();
  for (int i = 0; i < announcements; ++i) belt.DualPress()();
  while (state.KeepRunning()) belt.engine.RunFrame(1, {});  // The clock stands, so they all wait.
}

// The constructor has already entered the scene once, so every timed load replaces a running belt.
void LoadBelt(benchmark::State& state) {
  BareBelt belt;
  while (state.KeepRunning()) belt.engine.EnterFirstScene("Belt");
}

void ParseBelt(benchmark::State& state) {
  // The file is read into memory first, which keeps the disk out of the timing.
  std::ostringstream text;
  text << std::ifstream(AssetsBesideProgram() / "scenes/Belt.json").rdbuf();
  while (state.KeepRunning()) benchmark::DoNotOptimize(nlohmann::json::parse(text.view()));
}

/// Keeps each benchmark's least disturbed repetition, in microseconds.
struct Fastest final : benchmark::BenchmarkReporter {
  // Returning false would cancel the benchmarks.
  bool ReportContext(const Context& /*context*/) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // With repetitions the library also reports aggregates such as the mean, which must not
      // compete for the minimum.
      if (run.run_type != Run::RT_Iteration) continue;
      const double time = run.GetAdjustedRealTime();
      // The function name leaves out the suffixes for minimum time and repetitions, so the key is
      // plainly "dual" or "load". The first time seen is inserted and later ones can only lower
      // it: 5.2, 4.9, 5.0 leaves 4.9.
      double& best = of.try_emplace(run.run_name.function_name, time).first->second;
      best = std::min(best, time);
    }
  }

  std::map<std::string, double> of;
};

/// In milliseconds.
struct PressCost {
  // The engine and mixer frame alone. The other field covers this and the painting that follows.
  double work = 0;
  double withPicture = 0;
};

/// Presses the controls half a second apart, and gives each press's median over the fresh belts.
std::vector<PressCost> TimePresses(const Window& window, std::span<const char* const> controls) {
  // Indexed by press and then by belt, so that one row holds the samples for one median.
  std::vector<std::array<double, kBelts>> work(controls.size());
  auto withPicture = work;
  for (std::size_t belt = 0; belt < kBelts; ++belt) {
    // A new rig for every round, so that what a control loads on its first press is paid for
    // again.
    BeltRig rig(window);
    for (std::size_t press = 0; press < controls.size(); ++press) {
      // 30 frames of 1/60 second make the half second. Listening in each one plays out the sound
      // in step with the engine.
      for (int frame = 0; frame < 30; ++frame) {
        rig.RunFrame();
        rig.Listen();
      }
      // Painted before the clock starts, so that changes left from the earlier frames are not
      // charged to this press.
      rig.Paint();
      const Clock::time_point began = Clock::now();
      rig.RunFrame(controls[press]);
      work[press][belt] = Milliseconds(Clock::now() - began).count();
      rig.Paint();
      // Measured from the same start, so it includes the work above.
      withPicture[press][belt] = Milliseconds(Clock::now() - began).count();
    }
  }

  std::vector<PressCost> costs(controls.size());
  for (std::size_t press = 0; press < controls.size(); ++press) {
    costs[press] = {Median(work[press]), Median(withPicture[press])};
  }
  return costs;
}

/// Of a round that holds the heaviest presses, each for the first time.
PressCost CostliestPress() {
  constexpr std::array kRound{"L_Empty",
                              "L_Boost_Pick",
                              "L_Boost_Face",
                              "R_Empty",
                              "R_Legends_Tab",
                              "R_Specials_Tab",
                              "R_Hyper_Pick",
                              "Solo_Lever",
                              "Dual_Lever",
                              "Finisher_Key",
                              "Victory_Key",
                              "R_Hyper_Face",
                              "Finisher_Key",
                              "Grand_Victory_Key",
                              "R_Hyper_Swap",
                              "R_RarudAD2_Pick",
                              "L_Boost_Swap",
                              "L_Specials_Tab",
                              "L_Laser_Pick",
                              "R_RarudAD2_Boost_Time_Key",
                              "R_RarudAD2_Hiden_Button",
                              "L_Laser_Face"};
  // The two maxima are taken separately and may come from different presses.
  PressCost highest;
  for (const PressCost& cost : TimePresses(Window(), kRound)) {
    highest.work = std::max(highest.work, cost.work);
    highest.withPicture = std::max(highest.withPicture, cost.withPicture);
  }
  return highest;
}

/// With its new picture, after a look at every page.
double ClosingADrawer(int width, int height) {
  const Window window;
  // Resized before the first rig exists, so that every picture in the round has the size under
  // test.
  SDL_SetWindowSize(SDL_RenderGetWindow(window.Renderer()), width, height);
  SDL_SetWindowPosition(SDL_RenderGetWindow(window.Renderer()), 0, 0);
  window.Poll();
  constexpr std::array kRound{"L_Empty", "L_Legends_Tab", "L_Specials_Tab", "L_Main_Tab",
                              "L_Magnum_Pick"};
  // Only the last press counts. The four before it are there to bring up the pages.
  return TimePresses(window, kRound).back().withPicture;
}

}  // namespace

std::vector<Figure> MeasureInProcess() {
  // NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks): the library keeps what is registered.
  for (auto* each : {benchmark::RegisterBenchmark("dual", EmptyDualPress),
                     benchmark::RegisterBenchmark("flags", BareLoop),
                     benchmark::RegisterBenchmark("100", WaitingFrame, 100),
                     benchmark::RegisterBenchmark("1000", WaitingFrame, 1000),
                     benchmark::RegisterBenchmark("load", LoadBelt),
                     benchmark::RegisterBenchmark("parse", ParseBelt)}) {
    // Nine repetitions of at least 0.2 seconds each, from which the reporter keeps the fastest.
    each->Unit(benchmark::kMicrosecond)->MinTime(0.2)->Repetitions(9);
  }
  // NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)
  Fastest fastest;
  benchmark::RunSpecifiedBenchmarks(&fastest);
  const auto& time = fastest.of;
  const PressCost press = CostliestPress();
  const double closing = ClosingADrawer(1350, 630);
  // 3840 × 1792 is 6,881,280 pixels against 850,500 at the first size, about 8.1 times as many.
  // The 8× target therefore asks for growth just below that of the area.
  const double closingLarge = ClosingADrawer(3840, 1792);
  constexpr double kFrame = kFrameMicroseconds / 1000;

  // The benchmark times are in microseconds and the press times in milliseconds. Loading and
  // parsing are divided by 1,000 for display only, as their ratio needs no conversion. A name
  // looked up here that was not registered above throws.
  return {
      {"A dual press on an empty belt", "µs", time.at("dual"), "a bare loop over 3,634 flags",
       time.at("flags"), "1× or less", time.at("dual") <= time.at("flags")},
      {"A frame with 1,000 announcements waiting", "µs", time.at("1000"), "the same with 100",
       time.at("100"), "linear, and under 167 µs",
       time.at("1000") <= 10 * time.at("100") && time.at("1000") < kFrameMicroseconds / 100},
      {"The costliest press, its clips never played", "ms", press.work, "a 60 Hz frame", kFrame,
       "half or less", press.work <= kFrame / 2},
      {"The costliest press with its new picture, drawn in software", "ms", press.withPicture,
       "a 60 Hz frame", kFrame, "half or less", press.withPicture <= kFrame / 2},
      {"Closing a drawer at 3840 × 1792, drawn in software", "ms", closingLarge,
       "the same at the first size", closing, "8× or less", closingLarge <= 8 * closing},
      {"Loading and binding the belt", "ms", time.at("load") / 1000, "parsing its JSON",
       time.at("parse") / 1000, "3× or less", time.at("load") <= 3 * time.at("parse")},
  };
}

}  // namespace kelvado
