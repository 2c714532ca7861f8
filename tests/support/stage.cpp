/*
 * Runs scenes under the replay inside the test process and boils its trace down to one short line.
 * A Stage writes scene files, starts the replay and keeps what frame 0 printed; each Run then
 * feeds in steps and takes their output. TakeTrace empties the shared stream, so an event is
 * reported once. Rig derives a scene from the script's own field table, which spares the tests
 * from writing out the bindings.
 */
#include "support/stage.h"

#include <algorithm>
#include <iterator>
#include <variant>

#include <nlohmann/json.hpp>

#include "app/scripts.h"
#include "engine/layout.h"

namespace kelvado {
namespace {

constexpr double kFps = 100;

bool Lists(const std::string& names, const std::string& name) {
  // The added blanks make whole words match: "object1" is not found in "object10".
  return (" " + names + " ").find(" " + name + " ") != std::string::npos;
}

}  // namespace

std::vector<std::string> Words(const std::string& text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

Stage::Stage(const Scenes& scenes, const Settings& settings) {
  for (const auto& [name, objects] : scenes) {
    folder_.Write(name + ".json", R"({"objects": [)" + objects + "]}");
  }
  // The files have to be in place by now, because the replay enters its first scene while it is
  // being made.
  replay_ = std::make_unique<Replay>(EngineSetup{folder_.Path(), AllScripts(), settings}, "Test",
                                     kFps, trace_);
  opening_ = TakeTrace(0);
}

// Members are initialised in the order of their declaration. TakeTrace reads dropsChatter_ and
// trace_, so opening_ must stay declared after them and after replay_, whose making fills the
// trace.
Stage::Stage(const std::filesystem::path& folder, const std::string& firstScene)
    : dropsChatter_(true),
      replay_(
          std::make_unique<Replay>(EngineSetup{folder, AllScripts()}, firstScene, kFps, trace_)),
      opening_(TakeTrace(0)) {}

std::string Stage::Run(std::string steps) {
  const std::int64_t firstFrame = replay_->Frame() + 1;
  std::ranges::replace(steps, ';', '\n');
  std::istringstream lines(steps);
  replay_->Run(lines);
  return TakeTrace(firstFrame);
}

std::string Stage::TakeTrace(std::int64_t firstFrame) {
  std::istringstream lines(trace_.str());
  trace_.str("");
  std::ostringstream brief;
  std::string event;
  for (std::int64_t frame = 0; lines >> frame && std::getline(lines, event);) {
    if (dropsChatter_ && (event.starts_with(" log ") || event.starts_with(" play ui_"))) continue;
    if (brief.tellp() > 0) brief << "; ";
    // Reading the number leaves a blank in front of the event. Frame 231 counted from frame 1
    // gives "2.3 stop Loop"; for a play, substr(5) cuts the word but keeps that blank.
    brief << static_cast<double>(frame - firstFrame) / kFps
          << (event.starts_with(" play ") ? event.substr(5) : event);
  }
  return brief.str();
}

std::string Stage::OnAmong(const std::string& names) const {
  std::string on;
  for (const std::string& name : Words(names)) {
    // An object under one that is off is still listed if its own flag is on.
    if (Object(name).OwnFlag()) on.append(on.empty() ? "" : " ").append(name);
  }
  return on;
}

std::string Stage::Sounding() const {
  std::string clips;
  for (const std::string& clip : replay_->Sounding()) {
    if (!clip.starts_with("ui_")) clips.append(clips.empty() ? "" : " ").append(clip);
  }
  return clips;
}

std::string Stage::TextOver(const std::string& name) const {
  const Vec2 centre = CanvasRect(Object(name)).Centre();
  std::string topmost;
  for (const SceneObject& object : RunningEngine().RunningScene().Objects()) {
    const auto* text = object.Find<Text>();
    // Later objects replace earlier ones, so the last match in the scene's order counts as
    // topmost. Without a match the result is empty.
    if (text && object.IsOn() && CanvasRect(object).Contains(centre)) topmost = text->value;
  }
  return topmost;
}

SceneObject& Stage::Object(const std::string& name) const {
  return RunningEngine().RunningScene().Object(name);
}

std::string Rig::Objects() const {
  using nlohmann::json;
  std::map<std::string, json> objects;
  json fields = json::object();
  // This script serves to list the fields and is then dropped.
  const std::unique_ptr<Script> script = AllScripts().at(className)();
  for (const auto& [name, slot] : script->Fields()) {
    if (std::holds_alternative<SoundRef*>(slot)) {
      objects[name] = {{"name", name}, {"sound", {{"clip", name}}}};
    } else if (std::holds_alternative<ObjectRef*>(slot)) {
      objects[name] = {{"name", name}, {"active", Lists(on, name)}};
    } else {
      continue;
    }
    // A field left empty still has its object in the scene, unbound, so a test can ask what became
    // of it.
    if (!Lists(empty, name)) fields[name] = name;
  }
  for (const auto& [child, parent] : under) {
    // The child leaves the top level as it moves into its parent. Pairs go by the child's name, so
    // in a chain an object must sort after its own children; otherwise it has moved already and
    // at() throws.
    objects.at(parent)["children"].push_back(objects.extract(child).mapped());
  }
  std::string text = json{{"name", "Host"}, {"scripts", {{className, fields}}}}.dump();
  for (const auto& entry : objects) text.append(",").append(entry.second.dump());
  return text;
}

std::string Rig::Press(const std::string& handler, const std::string& meanwhile) const {
  // An empty meanwhile leaves a blank line among the steps, which the driver accepts.
  return Stage(Objects()).Run("call Host " + className + "." + handler + ";" + meanwhile +
                              ";wait 60");
}

// The time is not included; callers put it in front, as in "0 " + EmptyField(...).
std::string EmptyField(const std::string& className, const std::string& field) {
  return "error " + className + " on Host: empty reference in " + field;
}

}  // namespace kelvado
