/*
 * Turns written steps into engine input and runs the engine frame by frame on a clock that is just
 * the frame count divided by the rate. Taps, keys and actions are only queued when their line is
 * read, and the next frame takes them all at once, so time passes only in a wait or in the closing
 * frame. A step that cannot be read stops the run with its line number and text.
 */
#include "replay/replay.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "engine/actions.h"
#include "engine/layout.h"

namespace kelvado {
namespace {

Reachability ParseReachability(std::string_view word) {
  if (word == "none") return Reachability::None;
  if (word == "carrier") return Reachability::Carrier;
  if (word == "local") return Reachability::Local;
  throw BadStep("unknown network " + Quoted(word));
}

}  // namespace

Replay::Replay(EngineSetup setup, std::string_view firstScene, double fps, std::ostream& out)
    : fps_(fps), trace_(out, frame_), engine_(std::move(setup), {trace_, *this, trace_}) {
  engine_.EnterFirstScene(firstScene);
}

void Replay::Run(std::istream& steps) {
  std::string line;
  for (int number = 1; !engine_.HasQuit() && std::getline(steps, line); ++number) {
    try {
      Step(StepLine(line));
    } catch (const std::runtime_error& error) {
      throw BadStep("line " + std::to_string(number) + ", " + Quoted(line) + ": " + error.what());
    }
  }
  // After a quit the queue is already empty, so no frame is run on an engine that has stopped.
  if (!inputs_.empty()) RunFrame();
}

void Replay::Step(StepLine line) {
  if (line.AtEnd()) return;
  const std::string_view verb = line.Word();
  if (verb == "wait") {
    const double seconds = line.Number();
    // Checked before waiting, so that a malformed line fails before any frame has run. The other
    // steps only queue input, and for them the check at the end is early enough.
    line.ExpectEnd();
    Wait(seconds);
  } else if (verb == "tap" || verb == "down" || verb == "up") {
    const Vec2 at = ReadPlace(line);
    if (verb != "up") FingerDown(at);
    if (verb != "down") FingerUp(at);
  } else if (verb == "back") {
    inputs_.emplace_back(BackKey{});
  } else {
    inputs_.emplace_back(ReadAction(verb, line));
  }
  line.ExpectEnd();
}

Action Replay::ReadAction(std::string_view verb, StepLine& line) {
  // Names and values are looked up now, while the line is at hand for an error message. The
  // returned action takes effect only in the next frame.
  const Scene& scene = engine_.RunningScene();
  if (verb == "network") {
    return [this, network = ParseReachability(line.Word())] { network_ = network; };
  }
  if (verb == "watch") {
    return [this, &object = scene.Object(line.Word())] { trace_.Watch(object); };
  }
  if (verb == "slide") {
    auto& slider = scene.ComponentOf<Slider>(line.Word());
    return [&slider, value = static_cast<float>(line.Number())] { slider.DragTo(value); };
  }
  if (verb == "call") {
    const std::string_view object = line.Word();
    const std::string_view handler = line.Word();
    std::optional<std::string> text;
    if (!line.AtEnd()) text = line.Rest();
    return MakeCall(scene, handler, object, std::move(text));
  }
  if (verb == "on" || verb == "off" || verb == "play" || verb == "stop") {
    return MakeAction(scene, verb, line.Word());
  }
  throw BadStep("unknown step " + Quoted(verb));
}

Vec2 Replay::ReadPlace(StepLine& line) const {
  const std::string_view first = line.Word();
  // A single word is an object's name and stands for its centre, while two words are canvas
  // coordinates.
  if (line.AtEnd()) return CanvasRect(engine_.RunningScene().Object(first)).Centre();
  return {static_cast<float>(ParseNumber(first)), static_cast<float>(line.Number())};
}

void Replay::FingerDown(Vec2 at) {
  fingers_.push_back({nextPointer_, at});
  inputs_.emplace_back(PointerEvent{PointerEvent::Phase::Down, nextPointer_++, at});
}

/// Lifts the latest finger that went down at this place, or else the latest of all.
void Replay::FingerUp(Vec2 at) {
  if (fingers_.empty()) return;
  auto finger = std::ranges::find(fingers_.rbegin(), fingers_.rend(), at, &Finger::wentDownAt);
  if (finger == fingers_.rend()) finger = fingers_.rbegin();
  inputs_.emplace_back(PointerEvent{PointerEvent::Phase::Up, finger->pointer, at});
  // A reverse iterator's base is one element further on, so it has to be advanced first for its
  // base to point at the finger itself.
  fingers_.erase(std::next(finger).base());
}

void Replay::Wait(double seconds) {
  if (seconds < 0) throw BadStep("a wait cannot be negative");
  // 8.3 × 60 comes out a hair over 498, which must not round up to 499.
  const double frames = std::max(1.0, std::ceil(seconds * fps_ - 1e-9));
  for (std::int64_t run = 0; static_cast<double>(run) < frames && !engine_.HasQuit(); ++run) {
    RunFrame();
  }
}

void Replay::RunFrame() {
  // Counting first puts the first frame at 1/fps seconds, not at 0.
  ++frame_;
  engine_.RunFrame(Seconds(), inputs_);
  // Cleared after the frame, so that each input reaches the engine once.
  inputs_.clear();
  if (engine_.HasQuit()) {
    trace_.PrintQuit();
  } else {
    trace_.PrintChangedStates();
  }
}

WallTime Replay::WallClock() {
  return WallTime(std::chrono::round<WallTime::duration>(std::chrono::duration<double>(Seconds())));
}

}  // namespace kelvado
