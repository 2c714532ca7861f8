/*
 * Keeps each object's on state in step with its own flag and its ancestors.
 */
#include "scene/scene_object.h"

namespace kelvado {

SceneObject::SceneObject(std::string name, SceneObject* parent, bool ownFlag)
    : ownFlag_(ownFlag),
      isOn_(ownFlag && (!parent || parent->isOn_)),
      name_(std::move(name)),
      parent_(parent) {
  if (parent) parent->children_.push_back(this);
}

void SceneObject::SetOwnFlag(bool on) {
  ownFlag_ = on;
  Refresh();
}

void SceneObject::Refresh() {
  const bool on = ownFlag_ && (!parent_ || parent_->isOn_);
  // Children depend on this object through isOn_ alone, so the walk can stop here when it is
  // unchanged.
  if (on == isOn_) return;
  isOn_ = on;
  if (const auto* sound = Find<SoundSource>()) sound->FollowObject();
  // Rewinds on switching off as well as on.
  if (auto* animator = Find<Animator>()) animator->phase = 0;
  for (SceneObject* child : children_) child->Refresh();
}

}  // namespace kelvado
