/*
 * Small scripts that carry a control's state to another object. Constructors register fields and
 * handlers by name; the handlers then work on the bound sliders, image, sound or animator, while
 * the scale is read anew every frame.
 */
#include "scene_utilities/small_widgets.h"

namespace kelvado {

ColorModify::ColorModify() {
  Field("Wallpaper", Wallpaper);
  Field("Red", Red);
  Field("Green", Green);
  Field("Blue", Blue);
  Field("Alpha", Alpha);
  Handler("Edit_RGB_Impact", &ColorModify::Edit_RGB_Impact);
  Handler("Edit_Alpha_Impatc", &ColorModify::Edit_Alpha_Impatc);
}

void ColorModify::Edit_RGB_Impact() {
  Colour& colour = WallpaperColour();
  colour = Colour{Red->value, Green->value, Blue->value, colour.alpha};
}

void ColorModify::Edit_Alpha_Impatc() {
  Colour& colour = WallpaperColour();
  colour.alpha = Alpha->value;
}

// Looks the image up on each call and returns a reference into it, so the handlers' writes change
// the image itself.
Colour& ColorModify::WallpaperColour() const {
  return Ref<Image>(Wallpaper->Find<Image>(), "the image of Wallpaper")->colour;
}

ScaleSliderBar::ScaleSliderBar() { Field("ScaleSlider", ScaleSlider); }

void ScaleSliderBar::OnFrame() {
  const float scale = ScaleSlider->value;
  OwnObject().localScale = {scale, scale, 0};  // Meant: z is 0, which a flat canvas never shows.
}

SoundAwake::SoundAwake() {
  Field("run", run);
  Handler("Sounder", &SoundAwake::Sounder);
}

void SoundAwake::Sounder() { run->Play(); }

StopAnim::StopAnim() {
  Handler("StopAnimation", &StopAnim::StopAnimation);
  Handler("PlayAnimation", &StopAnim::PlayAnimation);
}

void StopAnim::OnStart() { animator = {OwnObject().Find<Animator>(), "animator"}; }
void StopAnim::StopAnimation() { animator->speed = 0; }
// Sets 1 outright: a speed of 2 before the stop does not come back.
void StopAnim::PlayAnimation() { animator->speed = 1; }

}  // namespace kelvado
