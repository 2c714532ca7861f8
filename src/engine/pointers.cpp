/*
 * Turns pointer events into script hooks, slider drags and button clicks. A down event stores a
 * hold on the control it hits, and later events with the same pointer id act on that control
 * wherever the pointer has gone. A pointer that went down on no control has no hold, so its moves
 * and its up event are ignored.
 */
#include "engine/pointers.h"

#include <algorithm>
#include <cmath>

#include "engine/layout.h"

namespace kelvado {
namespace {

void RunHook(const Scene& scene, const SceneObject& control, void (Script::*hook)()) {
  for (Script* script : scene.ScriptsOn(control)) script->Guard([&] { (script->*hook)(); });
}

}  // namespace

bool Pointers::Hold::IsOverControl() const {
  return control->IsOn() && CanvasRect(*control).Contains(at);
}

void Pointers::Hold::DragSlider() const {
  auto* slider = control->Find<Slider>();
  if (!slider || !control->IsOn()) return;
  const Rect travel = SliderTravel(CanvasRect(*control));
  // A slider scaled to nothing has no travel, and the division below needs a positive width.
  if (travel.width <= 0) return;
  // With min 0, max 10 and a travel from x = 20 that is 100 wide, a pointer at 70 gives 5. Beyond
  // the ends lerp extrapolates.
  slider->DragTo(std::lerp(slider->min, slider->max, (at.x - travel.x) / travel.width));
}

void Pointers::Handle(const PointerEvent& event, const Scene& scene) {
  if (event.phase == PointerEvent::Phase::Down) {
    Press(event, scene);
    return;
  }
  const auto found = std::ranges::find(holds_, event.pointer, &Hold::pointer);
  if (found == holds_.end()) return;
  const bool moved = found->at != event.at;
  found->at = event.at;
  if (moved) found->DragSlider();
  if (event.phase == PointerEvent::Phase::Move) return;

  // Copied because the erase invalidates `found`, and erased first so that the hooks no longer see
  // this pointer as pressing.
  const Hold lifted = *found;
  holds_.erase(found);
  RunHook(scene, *lifted.control, &Script::OnPointerUp);
  const auto* button = lifted.control->Find<Button>();
  // Checked after the hooks, so a control that they switch off does not click.
  if (button && button->interactable && lifted.IsOverControl()) button->onClick.Fire();
}

void Pointers::Press(const PointerEvent& event, const Scene& scene) {
  // A pointer that goes down twice has lost its up event on the way.
  if (const auto stale = std::ranges::find(holds_, event.pointer, &Hold::pointer);
      stale != holds_.end()) {
    RunHook(scene, *stale->control, &Script::OnPointerUp);
    holds_.erase(stale);
  }
  const SceneObject* control = ControlAt(scene, event.at);
  if (!control) return;
  holds_.push_back({event.pointer, control, event.at});
  RunHook(scene, *control, &Script::OnPointerDown);
  // The press alone already moves the knob, without waiting for a move event.
  holds_.back().DragSlider();
}

void Pointers::CancelAll(const Scene& scene) {
  for (const Hold& hold : holds_) RunHook(scene, *hold.control, &Script::OnPointerUp);
  holds_.clear();
}

bool Pointers::IsPressed(const SceneObject& control) const {
  return std::ranges::any_of(holds_, [&](const Hold& hold) {
    // A slider stays pressed when its pointer strays off it; a button does not.
    return hold.control == &control && (control.Find<Slider>() || hold.IsOverControl());
  });
}

}  // namespace kelvado
