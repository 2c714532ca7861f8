#pragma once

#include "scene/script.h"

namespace kelvado {

/// Tints the wallpaper from four sliders. Each handler leaves the other's channels as they are.
class ColorModify final : public Script {
 public:
  ColorModify();

  void Edit_RGB_Impact();
  void Edit_Alpha_Impatc();

 private:
  Colour& WallpaperColour() const;

  ObjectRef Wallpaper;
  Ref<Slider> Red;
  Ref<Slider> Green;
  Ref<Slider> Blue;
  Ref<Slider> Alpha;
};

/// Scales the own object from a slider, every frame.
class ScaleSliderBar final : public Script {
 public:
  ScaleSliderBar();

  void OnFrame() override;

 private:
  Ref<Slider> ScaleSlider;
};

/// Plays one sound when asked; despite its name, never by itself.
class SoundAwake final : public Script {
 public:
  SoundAwake();

  void Sounder();

 private:
  SoundRef run;
};

/// Halts and resumes the own object's animation.
class StopAnim final : public Script {
 public:
  StopAnim();

  void OnStart() override;
  void StopAnimation();
  void PlayAnimation();

 private:
  Ref<Animator> animator{nullptr, "animator"};
};

/// Tags the revolve-on button. It has no behaviour.
class RevolveOnButton final : public Script {};

}  // namespace kelvado
