#pragma once

#include <cstdint>
#include <variant>

#include "scene/event.h"
#include "scene/geometry.h"

namespace kelvado {

/// A finger or the mouse.
struct PointerEvent {
  enum class Phase { Down, Move, Up };

  Phase phase;
  std::int64_t pointer;
  Vec2 at;  ///< On the canvas.
};

/// The back key went down.
struct BackKey {};

/// An Action as input lets a driver work the scene directly, in turn with the rest.
using Input = std::variant<PointerEvent, BackKey, Action>;

}  // namespace kelvado
