#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "replay/step_line.h"
#include "replay/trace.h"

namespace kelvado {

/// Runs the real engine from written steps on a simulated clock, and prints a trace.
class Replay final : private Machine {
 public:
  /// Raises a SceneError if the first scene cannot be loaded.
  Replay(EngineSetup setup, std::string_view firstScene, double fps, std::ostream& out);

  /// Runs until the steps run out or the app quits. Steps after the last `wait` get one more frame.
  /// Raises a BadStep that gives the line.
  void Run(std::istream& steps);

  std::int64_t Frame() const { return frame_; }
  const Engine& RunningEngine() const { return engine_; }
  const std::set<std::string>& Sounding() const { return trace_.Sounding(); }

 private:
  struct Finger {
    std::int64_t pointer;
    Vec2 wentDownAt;
  };

  void Step(StepLine line);
  void Wait(double seconds);
  void RunFrame();
  Vec2 ReadPlace(StepLine& line) const;
  Action ReadAction(std::string_view verb, StepLine& line);
  void FingerDown(Vec2 at);
  void FingerUp(Vec2 at);

  Reachability NetworkReachability() override { return network_; }
  WallTime WallClock() override;
  double Seconds() const { return static_cast<double>(frame_) / fps_; }

  double fps_;
  std::int64_t frame_ = 0;
  Reachability network_ = Reachability::Local;
  std::vector<Input> inputs_;
  std::vector<Finger> fingers_;
  std::int64_t nextPointer_ = 0;
  Trace trace_;
  Engine engine_;
};

}  // namespace kelvado
