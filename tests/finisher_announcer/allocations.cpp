// A program of its own, because it replaces the global allocator.

#include <array>
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "app/scripts.h"
#include "engine/actions.h"
#include "support/stage.h"

namespace {
int allocations = 0;
}  // namespace

// The default array form calls this one, so new[] is counted too.
void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  ++allocations;
  return std::malloc(size);
}
// Both replaced forms of operator new take memory from malloc, so it has to go back through free.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
  std::free(memory);
}

namespace kelvado {
namespace {

// One object serves as all three devices. Whatever it allocated would count against the press, so
// it does no more than add up plays.
struct CountingDevices final : SoundOutput, Machine, Journal {
  void Play(const SoundSource& /*source*/) override { ++plays; }
  Reachability NetworkReachability() override { return Reachability::None; }
  WallTime WallClock() override { return {}; }

  int plays = 0;
};

TEST(Finisher, APressAllocatesNothing) {
  const std::pair<std::string, std::string> presses[]{
      {"Victory", "Victory.VictoryData"},
      {"GrandVictoryController", "GrandVictoryController.GrandVictoryData"}};
  for (const auto& [className, handler] : presses) {
    const Rig rig{className, "VicObj GVicObj L_Boost R_Jet Set_R R_Hyper R_Main_Hyper"};
    const TempFolder folder;
    folder.Write("Test.json", R"({"objects": [)" + rig.Objects() + "]}");
    CountingDevices devices;
    Engine engine({folder.Path(), AllScripts()}, {devices, devices, devices});
    engine.EnterFirstScene("Test");
    // Built before the count is read, so that its own allocations stay out of it.
    const std::array<Input, 1> press{MakeCall(engine.RunningScene(), handler, "Host", {})};

    const int before = allocations;
    engine.RunFrame(0.1, press);
    // Taken before the checks, which may allocate themselves.
    const int made = allocations - before;

    // If the replacement were not in use, both counts would stay at 0 and the next check would
    // pass for nothing.
    ASSERT_GT(before, 0) << "the counter is not hooked in";
    EXPECT_EQ(made, 0) << handler;
    // Five plays show that the press did its work; a press that did nothing would allocate nothing
    // either.
    EXPECT_EQ(devices.plays, 5) << handler;
  }
}

}  // namespace
}  // namespace kelvado
