#pragma once

#include <string>

#include "scene/event.h"
#include "scene/geometry.h"

namespace kelvado {

struct Image {
  Colour colour;
  /// A picture under art/, tinted by `colour`. Without one the image is a plain rectangle.
  std::string art;
  /// Above 0 the art is cut in three each way: its corners keep this size and the rest stretches.
  float corner = 0;
};

enum class Align { Left, Centre, Right };

struct Text {
  std::string value;
  float size = 16;
  Colour colour;
  Align align = Align::Centre;
  bool bold = false;
};

struct Button {
  bool interactable = true;
  Event onClick;
};

struct Slider {
  float min = 0;
  float max = 1;
  float value = 0;
  Event onChange;
  /// The filled part of the track.
  Colour colour;
  /// Without a knob a slider reads as a progress bar.
  bool knob = true;

  /// Keeps the value within the range. Only the user's own moves fire `onChange`.
  void SetValue(float wanted);
  /// The user's move.
  void DragTo(float wanted);
  /// How far along the track the value lies, from 0 to 1.
  float Fraction() const;
};

}  // namespace kelvado
