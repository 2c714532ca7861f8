/*
 * Pushes made-up SDL events into the queue and checks what a real window makes of them in one
 * poll: separate pointers in canvas units, a single back key and the wish to close.
 */
#include "host/window.h"

#include <variant>

#include <gtest/gtest.h>

namespace kelvado {
namespace {

TEST(Window, EachFingerIsOnePointerOnTheCanvasAndAHeldBackKeyCountsOnce) {
  const Window window;
  // Half a pixel to the unit, with bars of 80 pixels above and below.
  SDL_SetWindowSize(SDL_RenderGetWindow(window.Renderer()), 450, 370);
  // Takes out the events that opening and resizing the window have queued, so the next poll
  // reports only those pushed below.
  window.Poll();
  const auto push = [](Uint32 type, auto fill) {
    SDL_Event event{};
    event.type = type;
    fill(event);
    SDL_PushEvent(&event);
  };
  for (const int finger : {4, 5}) {
    push(SDL_FINGERDOWN, [&](SDL_Event& event) {
      event.tfinger.fingerId = finger;
      event.tfinger.x = event.tfinger.y = 0.5f;
    });
  }
  // SDL marks a mouse event that it derives from a touch this way. It must not count as a third
  // pointer.
  push(SDL_MOUSEBUTTONDOWN, [](SDL_Event& event) {
    event.button.which = SDL_TOUCH_MOUSEID;
    event.button.button = SDL_BUTTON_LEFT;
  });
  for (const bool repeat : {false, true}) {
    push(SDL_KEYDOWN, [&](SDL_Event& event) {
      event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
      event.key.repeat = repeat;
    });
  }
  push(SDL_QUIT, [](SDL_Event&) {});

  const WindowNews news = window.Poll();
  ASSERT_EQ(news.inputs.size(), 3u);
  const auto& first = std::get<PointerEvent>(news.inputs[0]);
  EXPECT_NE(first.pointer, std::get<PointerEvent>(news.inputs[1]).pointer);
  // The middle of the window is pixel (225, 185). Less the bar of 80 that is (225, 105), and at
  // half a pixel to the unit (450, 210).
  EXPECT_NEAR(first.at.x, 450, 0.01);
  EXPECT_NEAR(first.at.y, 210, 0.01);
  EXPECT_TRUE(std::holds_alternative<BackKey>(news.inputs[2]));
  EXPECT_TRUE(news.closed);
}

}  // namespace
}  // namespace kelvado
