/*
 * Drives a coroutine to its next wait, by way of any routine it awaits.
 */
#include "scene/routine.h"

namespace kelvado {

std::optional<Wait> Routine::Resume() {
  promise_type& state = handle_.promise();
  do {
    if (state.stretch) {
      if (const std::optional<Wait> wait = state.stretch->Resume()) return wait;
      // Cleared before the outer routine resumes, which may destroy the inner one.
      state.stretch = nullptr;
    }
    handle_.resume();
    if (state.error) std::rethrow_exception(state.error);
  } while (state.stretch);
  return std::exchange(state.wait, std::nullopt);
}

}  // namespace kelvado
