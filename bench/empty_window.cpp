// The floor: a window of the app's size with the sound device open, polling at 60 Hz. It prints a
// line once its one black frame is up.

#include <chrono>
#include <cstdio>
#include <thread>

#include <AL/alc.h>
#include <SDL.h>

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        1350, 630, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!renderer || !device || !alcMakeContextCurrent(alcCreateContext(device, nullptr))) return 1;
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  std::puts("up");
  std::fflush(stdout);

  for (auto next = std::chrono::steady_clock::now(); !SDL_QuitRequested();) {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    next += std::chrono::nanoseconds(1'000'000'000 / 60);
    std::this_thread::sleep_until(next);
  }
}
