#pragma once

#include <cstdint>
#include <vector>

#include "engine/input.h"
#include "engine/scene.h"

namespace kelvado {

/// Ties each pointer to the control it went down on, until it goes up.
class Pointers {
 public:
  Pointers() { holds_.reserve(kFingers); }

  void Handle(const PointerEvent& event, const Scene& scene);
  /// Lifts every pointer without a click.
  void CancelAll(const Scene& scene);
  /// For a scene that is about to end.
  void Forget() { holds_.clear(); }

  /// Whether a pointer is held on the control and still over it.
  bool IsPressed(const SceneObject& control) const;

 private:
  static constexpr int kFingers = 10;

  struct Hold {
    std::int64_t pointer;
    const SceneObject* control;
    Vec2 at;

    bool IsOverControl() const;
    void DragSlider() const;
  };

  void Press(const PointerEvent& event, const Scene& scene);

  std::vector<Hold> holds_;
};

}  // namespace kelvado
