/*
 * Opens the window with its renderer and turns SDL's events into inputs in canvas coordinates. The
 * members are built in the order of their declaration, SDL's video first, then the window, then
 * the renderer, and are torn down in reverse. Poll drains the event queue through Translate, which
 * leaves positions to Mouse and Finger. Both work out a renderer pixel and map it through the
 * viewport of that moment, so a resize needs no stored state.
 */
#include "host/window.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kelvado {
namespace {

using Phase = PointerEvent::Phase;

constexpr float kFirstScale = 1.5f;
/// Left free around the first window, for its borders and title bar.
constexpr Vec2 kRoomForFrame{16, 80};
// Shares its field with SDL's finger ids, hence a value at the very end of the range.
constexpr std::int64_t kMousePointer = std::numeric_limits<std::int64_t>::min();

// Looks for a device node and counts a failed lookup as none. The hints and the renderer's flags
// both depend on the answer.
bool HasGpu() {
  std::error_code ignored;
  return std::ranges::any_of(
      std::array{"/dev/dri", "/dev/nvidia0", "/dev/dxg"},
      [&](const char* node) { return std::filesystem::exists(node, ignored); });
}

/// With no display SDL falls back on drivers that draw into nothing.
bool IsInvisible(std::string_view driver) {
  return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

/// In the middle of what the display's panels leave free, and no larger than fits there.
SDL_Window* OpenWindow() {
  SDL_Rect usable{0, 0, 1920, 1080};  // Stands if the display will not tell.
  SDL_GetDisplayUsableBounds(0, &usable);
  const Vec2 room =
      Vec2{static_cast<float>(usable.w), static_cast<float>(usable.h)} - kRoomForFrame;
  // Where kFirstScale is the smaller, the window measures 1350 by 630. Centred in 1920 by 1080, it
  // then starts at 285, 225.
  const Vec2 size = kCanvas.Size() * std::min(kFirstScale, Viewport::Fit(room).pixelsPerUnit);
  const auto width = static_cast<int>(std::lround(size.x));
  const auto height = static_cast<int>(std::lround(size.y));
  return SDL_CreateWindow("Kelvado", usable.x + (usable.w - width) / 2,
                          usable.y + (usable.h - height) / 2, width, height,
                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

}  // namespace

Window::Video::Video() {
  if (!HasGpu()) {
    // SDL's own blitter starts sooner and runs leaner than an emulated OpenGL.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // The software renderer draws to the window's surface, which SDL might otherwise still present
    // through OpenGL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  // The click that brings the window to the front also counts as a press.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // SDL by default asks X11 window managers to suspend the compositor.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || IsInvisible(SDL_GetCurrentVideoDriver())) {
    // A constructor that throws gets no destructor call, so ~Video will not do this.
    SDL_Quit();
    throw std::runtime_error("no display to open a window on; check DISPLAY or WAYLAND_DISPLAY");
  }
}

// Without a window no renderer is tried, so SDL_GetError still tells why the window failed. The
// throw destroys the members already built, and so quits SDL.
Window::Window()
    : window_(OpenWindow()),
      renderer_(
          window_ ? SDL_CreateRenderer(window_.get(), -1, HasGpu() ? SDL_RENDERER_PRESENTVSYNC : 0)
                  : nullptr) {
  if (!renderer_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
}

WindowNews Window::Poll() const {
  WindowNews news;
  for (SDL_Event event; SDL_PollEvent(&event);) Translate(event, news);
  return news;
}

bool Window::IsShown() const {
  return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void Window::Translate(const SDL_Event& event, WindowNews& news) const {
  switch (event.type) {
    case SDL_QUIT: news.closed = true; break;
    case SDL_WINDOWEVENT:
      // Or-ed in, so that a later window event in the same batch cannot clear it.
      news.pictureLost |= event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
      break;
    case SDL_KEYDOWN:
      // A key held down gives one BackKey, not a stream of them.
      if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE ||
                                event.key.keysym.scancode == SDL_SCANCODE_AC_BACK)) {
        news.inputs.emplace_back(BackKey{});
      }
      break;
    // A touch arrives a second time as a mouse event, which is dropped.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
        const Phase phase = event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up;
        news.inputs.emplace_back(Mouse(phase, event.button.x, event.button.y));
      }
      break;
    case SDL_MOUSEMOTION:
      // Moves are passed on whether or not a button is held.
      if (event.motion.which != SDL_TOUCH_MOUSEID) {
        news.inputs.emplace_back(Mouse(Phase::Move, event.motion.x, event.motion.y));
      }
      break;
    case SDL_FINGERDOWN: news.inputs.emplace_back(Finger(Phase::Down, event.tfinger)); break;
    case SDL_FINGERMOTION: news.inputs.emplace_back(Finger(Phase::Move, event.tfinger)); break;
    case SDL_FINGERUP: news.inputs.emplace_back(Finger(Phase::Up, event.tfinger)); break;
    default: break;
  }
}

Vec2 Window::PixelSize() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  // At least 1 each way, so that the viewport is not fitted to an empty area.
  return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

PointerEvent Window::Mouse(Phase phase, int x, int y) const {
  // On a dense screen the mouse counts in coarser points than the renderer's pixels.
  int points = 0;
  SDL_GetWindowSize(window_.get(), &points, nullptr);
  // A window 1350 points wide with 2700 pixels has a density of 2, which puts a click at 100 on
  // pixel 200. The widths give the factor for both axes.
  const float density = PixelSize().x / static_cast<float>(std::max(points, 1));
  const Vec2 pixel = Vec2{static_cast<float>(x), static_cast<float>(y)} * density;
  return {phase, kMousePointer, CurrentViewport().ToCanvas(pixel)};
}

PointerEvent Window::Finger(Phase phase, const SDL_TouchFingerEvent& finger) const {
  const Vec2 size = PixelSize();
  // SDL gives a finger's place as a fraction of the window, so 0.5 of 2700 pixels is 1350 and
  // density plays no part.
  return {phase, finger.fingerId,
          CurrentViewport().ToCanvas({finger.x * size.x, finger.y * size.y})};
}

}  // namespace kelvado
