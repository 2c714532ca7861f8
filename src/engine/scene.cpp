/*
 * Holds a scene's objects and scripts and drives them frame by frame. Objects and scripts are
 * added first, then Enter collects the animated objects and runs the opening hooks, and after that
 * Animate and RunScripts do the work of a frame. Objects that are off are skipped by both, but not
 * by Enter.
 */
#include "engine/scene.h"

#include <utility>

namespace kelvado {

Scene::Scene(std::string name, const Moment& now, Services& services)
    : name_(std::move(name)), services_(services), scheduler_(now) {}

SceneObject& Scene::AddObject(std::string name, SceneObject* parent, bool ownFlag) {
  // A deque keeps its elements in place as it grows at the end, so the pointers kept below and in
  // children stay valid.
  SceneObject& object = objects_.emplace_back(std::move(name), parent, ownFlag);
  if (!parent) roots_.push_back(&object);
  // Unnamed objects stay out of the index, so there may be several of them.
  if (!object.Name().empty() && !objectsByName_.emplace(object.Name(), &object).second) {
    throw SceneError("the name " + Quoted(object.Name()) + " is used twice");
  }
  return object;
}

void Scene::AddScript(SceneObject& object, std::string_view className,
                      std::unique_ptr<Script> script) {
  script->Attach(className, object, scheduler_, services_);
  scriptsByObject_[&object].push_back(script.get());
  scripts_.push_back(std::move(script));
}

void Scene::Enter() {
  for (const SceneObject& object : objects_) {
    if (object.Find<Animator>()) animated_.push_back(&object);
    if (const auto* sound = object.Find<SoundSource>()) sound->FollowObject();
  }
  for (const auto& script : scripts_) script->Guard([&] { script->OnWake(); });
  // A second loop, so that a start hook can rely on every script having had its wake-up hook.
  for (const auto& script : scripts_) script->Guard([&] { script->OnStart(); });
}

void Scene::Animate(double seconds) {
  for (const SceneObject* object : animated_) {
    if (object->IsOn()) object->Find<Animator>()->Advance(seconds);
  }
}

void Scene::RunScripts() {
  for (const auto& script : scripts_) {
    if (script->OwnObject().IsOn()) script->Guard([&] { script->OnFrame(); });
  }
  // Runs whether or not the objects are on, since only the frame hooks are filtered.
  scheduler_.RunDue();
}

std::span<Script* const> Scene::ScriptsOn(const SceneObject& object) const {
  const auto found = scriptsByObject_.find(&object);
  if (found == scriptsByObject_.end()) return {};
  return found->second;
}

SceneObject& Scene::Object(std::string_view name) const {
  const auto found = objectsByName_.find(name);
  if (found == objectsByName_.end()) throw SceneError("no object named " + Quoted(name));
  return *found->second;
}

}  // namespace kelvado
