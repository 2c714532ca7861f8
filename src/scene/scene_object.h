#pragma once

#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "scene/animator.h"
#include "scene/geometry.h"
#include "scene/sound_source.h"
#include "scene/widgets.h"

namespace kelvado {

/// A node of the scene's tree, with at most one component of each kind.
class SceneObject {
 public:
  /// Becomes the last child of `parent`, which may be null.
  SceneObject(std::string name, SceneObject* parent, bool ownFlag);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  const std::string& Name() const { return name_; }
  const SceneObject* Parent() const { return parent_; }
  std::span<SceneObject* const> Children() const { return children_; }

  /// Active in hierarchy: the object's own flag and those of all its ancestors are on.
  bool IsOn() const { return isOn_; }
  bool OwnFlag() const { return ownFlag_; }
  void SwitchOn() { SetOwnFlag(true); }
  void SwitchOff() { SetOwnFlag(false); }

  template <class Component, class... Arguments>
  Component& Add(Arguments&&... arguments) {
    auto& slot = std::get<std::unique_ptr<Component>>(components_);
    slot = std::make_unique<Component>(std::forward<Arguments>(arguments)...);
    return *slot;
  }

  /// Null if the object has no such component.
  template <class Component>
  Component* Find() const {
    return std::get<std::unique_ptr<Component>>(components_).get();
  }

  /// From the parent's top left.
  Rect rect;
  /// Applies about the centre of `rect`, to the children too.
  Vec3 localScale{1, 1, 1};

 private:
  template <class... Component>
  using Slots = std::tuple<std::unique_ptr<Component>...>;

  void SetOwnFlag(bool on);
  void Refresh();

  bool ownFlag_;
  // Kept up to date by every switch, because markers are read far more often than switched.
  bool isOn_;
  std::string name_;
  SceneObject* parent_;
  std::vector<SceneObject*> children_;
  Slots<SoundSource, Image, Text, Button, Slider, Animator> components_;
};

}  // namespace kelvado
