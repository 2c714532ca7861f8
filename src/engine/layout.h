#pragma once

#include "engine/scene.h"
#include "scene/geometry.h"

namespace kelvado {

/// Where the object rests on the canvas, after its own and its ancestors' scales.
Rect CanvasRect(const SceneObject& object);

/// The topmost object under the point that is on and has a button or a slider, or null.
const SceneObject* ControlAt(const Scene& scene, Vec2 point);

/// The line along which the centre of a slider's knob travels.
Rect SliderTravel(const Rect& slider);

}  // namespace kelvado
