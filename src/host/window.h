#pragma once

#include <vector>

#include <SDL.h>

#include "engine/input.h"
#include "host/owned.h"
#include "host/viewport.h"

namespace kelvado {

/// What has happened at the window since it was last asked.
struct WindowNews {
  std::vector<Input> inputs;
  bool pictureLost = false;
  bool closed = false;
};

class Window {
 public:
  /// Raises if there is no display to open it on.
  Window();

  WindowNews Poll() const;
  /// Neither minimised nor hidden.
  bool IsShown() const;
  Viewport CurrentViewport() const { return Viewport::Fit(PixelSize()); }
  SDL_Renderer* Renderer() const { return renderer_.get(); }

 private:
  struct Video {
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_Quit(); }
  };

  Vec2 PixelSize() const;
  void Translate(const SDL_Event& event, WindowNews& news) const;
  PointerEvent Mouse(PointerEvent::Phase phase, int x, int y) const;
  PointerEvent Finger(PointerEvent::Phase phase, const SDL_TouchFingerEvent& finger) const;

  Video video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
};

}  // namespace kelvado
