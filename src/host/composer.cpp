/*
 * Walks the scene's objects from the roots down and turns what is on into a flat list of sprites,
 * in which later entries lie in front. Each object gets a brush derived from its parent's, so
 * movement, fading and pressing reach its children too. The ads are added last, straight on the
 * canvas, and so cover the scene.
 */
#include "host/composer.h"

#include "engine/layout.h"
#include "host/brush.h"

namespace kelvado {
namespace {

constexpr Colour kGroove{0.03f, 0.04f, 0.08f, 1};
constexpr Colour kAdPaper{0.90f, 0.91f, 0.94f, 1};
constexpr Colour kAdInk{0.20f, 0.23f, 0.32f, 1};

Image Rounded(Colour colour, float corner) { return {colour, "ui/round", corner}; }

void DrawSlider(const Brush& brush, const Rect& area, const Slider& slider, bool held) {
  constexpr float kThickness = 12;
  const Rect travel = SliderTravel(area);
  const float filled = travel.width * slider.Fraction();
  // Half the thickness is added at each end, so the centres of the round caps lie on the ends of
  // the travel. With a travel of 100 and a fraction of 0.5, the groove is 112 long, the filled bar
  // 62, and the knob is centred 50 along.
  const auto bar = [&](float length) {
    return Rect{travel.x - kThickness / 2, travel.y - kThickness / 2, length + kThickness,
                kThickness};
  };
  brush.Draw(bar(travel.width), Rounded(kGroove, kThickness / 2));
  brush.Draw(bar(filled), Rounded(slider.colour, kThickness / 2));
  if (!slider.knob) return;
  const float knob = held ? 38 : 32;
  brush.Draw(Rect::Around({travel.x + filled, travel.y}, {knob, knob}), Image{{}, "ui/knob"});
}

void DrawObject(const Brush& parent, const SceneObject& object, const Pointers& pointers) {
  // Returning here leaves out the whole subtree, even children that are themselves on.
  if (!object.IsOn()) return;
  const auto* animator = object.Find<Animator>();
  Brush brush =
      parent.Inside(object.rect, object.localScale.x, animator ? animator->CurrentPose() : Pose{});
  // The brush already starts at the object's top left corner, so the area begins at zero rather
  // than at the rect's own position.
  const Rect area{0, 0, object.rect.width, object.rect.height};
  const bool held = pointers.IsPressed(object);
  // A held button that is not interactable keeps its normal look. Replacing the brush here, before
  // anything is drawn, makes the image, the text and the children shrink together.
  if (const auto* button = object.Find<Button>(); held && button && button->interactable) {
    brush = brush.Pressed(area);
  }

  // The order is the layering: image at the back, then slider, then text, then children.
  if (const auto* image = object.Find<Image>()) brush.Draw(area, *image);
  if (const auto* slider = object.Find<Slider>()) DrawSlider(brush, area, *slider, held);
  if (const auto* text = object.Find<Text>()) brush.Draw(area, *text);
  for (const SceneObject* child : object.Children()) DrawObject(brush, *child, pointers);
}

void DrawAds(const Brush& canvas, const AdStandIn& ads) {
  if (const std::optional<Rect> banner = ads.ShownBanner()) {
    canvas.Draw(*banner, Image{kAdPaper, ""});
    canvas.Draw(*banner, Text{"Advertisement placeholder", 17, kAdInk});
  }
  if (!ads.IsInterstitialShown()) return;
  canvas.Draw(kCanvas, Image{kAdPaper, ""});
  canvas.Draw({0, 160, kCanvas.width, 60},
              Text{"Advertisement placeholder", 38, kAdInk, Align::Centre, true});
  canvas.Draw({0, 220, kCanvas.width, 30}, Text{"Close it to go on playing.", 19, kAdInk});

  const Rect& close = AdStandIn::kCloseButton;
  const Rect area{0, 0, close.width, close.height};
  Brush button = canvas.Inside(close, 1, {});
  if (ads.IsCloseButtonPressed()) button = button.Pressed(area);
  button.Draw(area, Rounded(kAdInk, close.width / 2));
  button.Draw(Rect::Around(area.Centre(), {28, 28}), Image{kAdPaper, "icons/close"});
}

}  // namespace

std::vector<Sprite> Compose(const Engine& engine, const Viewport& viewport) {
  std::vector<Sprite> sprites;
  // The brush keeps a pointer to the local list, which is why a const brush can still fill it.
  const Brush canvas(viewport, sprites);
  for (const SceneObject* root : engine.RunningScene().Roots()) {
    DrawObject(canvas, *root, engine.HeldPointers());
  }
  DrawAds(canvas, engine.ShownAds());
  return sprites;
}

}  // namespace kelvado
