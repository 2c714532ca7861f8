#pragma once

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "replay/replay.h"
#include "support/temp_folder.h"

namespace kelvado {

std::vector<std::string> Words(const std::string& text);

/// Runs scenes written in the test under the replay driver, at 100 frames a second.
class Stage {
 public:
  /// Scene names and their objects: JSON, less the brackets of the list. The run starts in "Test".
  using Scenes = std::map<std::string, std::string>;

  explicit Stage(const Scenes& scenes, const Settings& settings = {});
  explicit Stage(const std::string& objects) : Stage(Scenes{{"Test", objects}}) {}
  /// For scenes from elsewhere. Their log lines and the clicks of their keys are not reported.
  Stage(const std::filesystem::path& folder, const std::string& firstScene);

  /// Runs steps parted by ';' and returns what they made happen, in short:
  ///   "0 Dual_On; 2.3 stop Loop; 2.3 error Victory on Host: empty reference in Hyper"
  /// Times count from the first frame of these steps; "play" is left out.
  std::string Run(std::string steps);
  /// What happened in frame 0, in the same form.
  const std::string& Opening() const { return opening_; }

  /// Those of the named objects whose own flag is on.
  std::string OnAmong(const std::string& names) const;
  /// The clips that were started audibly and have not been silenced, in order of name, less clicks.
  std::string Sounding() const;
  /// The topmost text at the centre of the named object.
  std::string TextOver(const std::string& name) const;
  SceneObject& Object(const std::string& name) const;
  const Engine& RunningEngine() const { return replay_->RunningEngine(); }

 private:
  std::string TakeTrace(std::int64_t firstFrame);

  TempFolder folder_;
  bool dropsChatter_ = false;
  std::ostringstream trace_;
  std::unique_ptr<Replay> replay_;
  std::string opening_;
};

/// A scene for one script, on the object "Host". Each of its object and sound fields is bound to a
/// namesake: a sound source whose clip has that name too, or an object that starts off.
struct Rig {
  std::string className;
  /// Objects that start on.
  std::string on{};
  /// Fields left empty.
  std::string empty{};
  /// Children and their parents.
  std::map<std::string, std::string> under{};

  std::string Objects() const;
  /// Calls the handler and lets a minute pass, with `meanwhile` as its first steps.
  std::string Press(const std::string& handler, const std::string& meanwhile = "") const;
};

/// How Stage::Run shows that the script of a Rig reached an empty field.
std::string EmptyField(const std::string& className, const std::string& field);

}  // namespace kelvado
