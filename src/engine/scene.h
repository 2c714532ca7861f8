#pragma once

#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene_error.h"
#include "scene/scheduler.h"
#include "scene/script.h"

namespace kelvado {

/// Owns a tree of objects, their scripts and whatever those have pending.
class Scene {
 public:
  Scene(std::string name, const Moment& now, Services& services);

  /// Objects and scripts must be added in tree order. Raises if the name is taken.
  SceneObject& AddObject(std::string name, SceneObject* parent, bool ownFlag);
  void AddScript(SceneObject& object, std::string_view className, std::unique_ptr<Script> script);

  /// Starts the sounds that autoplay, then runs every wake-up hook, then every start hook.
  void Enter();
  void Animate(double seconds);
  /// The per-frame hooks, then the routines and delayed calls that are due.
  void RunScripts();

  const std::string& Name() const { return name_; }
  /// In tree order.
  const std::deque<SceneObject>& Objects() const { return objects_; }
  std::span<SceneObject* const> Roots() const { return roots_; }
  std::span<Script* const> ScriptsOn(const SceneObject& object) const;

  /// Raises a SceneError if there is no such object.
  SceneObject& Object(std::string_view name) const;

  /// Raises a SceneError if there is no such object or it lacks the component.
  template <class Component>
  Component& ComponentOf(std::string_view name) const {
    if (auto* component = Object(name).template Find<Component>()) return *component;
    throw SceneError("object " + Quoted(name) + " has no " +
                     KeyOf(static_cast<Component*>(nullptr)));
  }

 private:
  static const char* KeyOf(const SoundSource*) { return "sound"; }
  static const char* KeyOf(const Slider*) { return "slider"; }
  static const char* KeyOf(const Text*) { return "text"; }
  static const char* KeyOf(const Animator*) { return "animator"; }

  std::string name_;
  Services& services_;
  std::deque<SceneObject> objects_;
  std::vector<SceneObject*> roots_;
  std::vector<const SceneObject*> animated_;
  std::unordered_map<std::string_view, SceneObject*> objectsByName_;
  std::vector<std::unique_ptr<Script>> scripts_;
  std::unordered_map<const SceneObject*, std::vector<Script*>> scriptsByObject_;
  // Last, so that routines end before the scripts and objects they refer to.
  Scheduler scheduler_;
};

}  // namespace kelvado
