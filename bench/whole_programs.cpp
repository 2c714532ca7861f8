/*
 * Compares the app with an empty window by running both as child processes and observing them from
 * outside: time to the first output, processor time and peak memory. A child is ready to be
 * measured once its constructor returns, and it is killed when the object goes. The idle belt is
 * the exception: it runs in this process, which therefore reads its own processor time. The memory
 * figure depends on Linux's /proc.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "app/scripts.h"
#include "figure.h"
#include "host/host.h"

namespace kelvado {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// A program from beside this one, running from its first line of output until this goes.
class Child {
 public:
  explicit Child(const std::string& name) {
    std::string path = AssetsBesideProgram().parent_path() / "bin" / name;
    // The app logs in its first frame, which follows the menu's first picture.
    std::string flag = "--debug-log";
    // Points into the two strings above, which have to live until the spawn. The list ends with a
    // null, as the call requires. The benchmark programs take no arguments and ignore the flag.
    const std::array<char*, 3> arguments{path.data(), flag.data(), nullptr};
    if (pipe(pipe_.data()) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_[1], STDOUT_FILENO);

    const Clock::time_point began = Clock::now();
    const int failure =
        posix_spawn(&id_, path.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy of the write end open, the read below would never see the end of the pipe,
    // and a child that exits without printing would hang the benchmark.
    close(pipe_[1]);
    char first = 0;
    // Blocks until the first byte arrives. Zero bytes mean that the child ended silently.
    if (failure || read(pipe_[0], &first, 1) != 1) throw std::runtime_error(name + " did not run");
    launch_ = Clock::now() - began;
  }
  // A copy would kill, reap and close the same child a second time.
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() {
    // Killed before the wait, because the children do not end by themselves in time. The wait then
    // reaps the process.
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
    // Open until now, so that a child that goes on printing is not stopped by a broken pipe.
    close(pipe_[0]);
  }

  double LaunchMilliseconds() const { return launch_.count() * 1000; }

  // Processor time over elapsed time: 0.08 seconds used in 4 gives 2. All threads count, so the
  // result can pass 100.
  double PercentOfACore(Seconds over) const {
    const double before = ProcessorSeconds();
    std::this_thread::sleep_for(over);
    return 100 * (ProcessorSeconds() - before) / over.count();
  }

  double PeakMegabytes() const {
    std::ifstream status("/proc/" + std::to_string(id_) + "/status");
    for (std::string word; status >> word;) {
      // The kernel gives this peak of resident memory in kB, so 20480 becomes 20.
      if (word == "VmHWM:" && status >> word) return std::stod(word) / 1024;
    }
    throw std::runtime_error("cannot read the peak memory");
  }

 private:
  double ProcessorSeconds() const {
    clockid_t clock = 0;
    timespec used{};
    if (clock_getcpuclockid(id_, &clock) != 0 || clock_gettime(clock, &used) != 0) {
      throw std::runtime_error("cannot read the processor time");
    }
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
  }

  pid_t id_ = 0;
  std::array<int, 2> pipe_{};
  Seconds launch_{};
};

double MedianLaunch(const std::string& name) {
  // An odd number, as Median needs. Each child is gone before the next is launched.
  std::array<double, 15> launches{};
  for (double& launch : launches) launch = Child(name).LaunchMilliseconds();
  return Median(launches);
}

/// The app itself, run in this program so that it can open on the belt.
double IdleBeltPercentOfACore() {
  Host host({AssetsBesideProgram(), AllScripts()}, "Belt");
  const auto run = [&host](Seconds time) {
    for (const auto end = Clock::now() + time; Clock::now() < end;) host.RunFrame();
  };
  constexpr Seconds kSpan{5};
  run(kSpan);  // For the hint to go.
  // Counts the processor time of all threads in this process, so nothing else may be running here
  // meanwhile.
  const std::clock_t before = std::clock();
  run(kSpan);
  return 100 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / kSpan.count();
}

}  // namespace

std::vector<Figure> MeasureWholePrograms() {
  const double launchFloor = MedianLaunch("empty_window");
  const double launch = MedianLaunch("kelvado");
  const double idleFloor = Child("empty_window").PercentOfACore(Seconds(4));
  const double idle = Child("kelvado").PercentOfACore(Seconds(4));
  const double idleBelt = IdleBeltPercentOfACore();
  const double memoryFloor = Child("empty_window").PeakMegabytes();
  // Its first output is "done", after the last clip, and it then stays alive long enough to be
  // read.
  const double memory = Child("every_clip").PeakMegabytes();
  return {
      {"Launch to the menu's first frame", "ms", launch, "an empty window with sound", launchFloor,
       "2× or less", launch <= 2 * launchFloor},
      {"Processor use on a still screen", "%", idle, "that window at 60 Hz", idleFloor,
       "within 2 points", idle <= idleFloor + 2},
      {"Processor use on the idle belt, drawn in software", "%", idleBelt, "that window at 60 Hz",
       idleFloor, "6 % or less", idleBelt <= 6},
      {"Peak memory after every clip of the belt", "MB", memory, "that window", memoryFloor,
       "64 MB more, or less", memory <= memoryFloor + 64},
  };
}

}  // namespace kelvado
