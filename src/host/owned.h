#pragma once

#include <memory>

namespace kelvado {

template <auto Release>
struct Releaser {
  void operator()(auto* resource) const { Release(resource); }
};

/// Owns a resource of a C library: `Owned<SDL_Window, SDL_DestroyWindow>`.
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

}  // namespace kelvado
