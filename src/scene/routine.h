#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace kelvado {

/// A wait step: `co_await Wait(2.3f)`. 0 seconds lasts until the next frame.
struct Wait {
  constexpr explicit Wait(float length) : seconds(length) {}
  float seconds;
};

/// A timed routine that has not ended yet. It may await a Wait, or another Routine, which then runs
/// as a stretch of this one. Destroying it ends it wherever it stands.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    std::optional<Wait> wait;
    Routine* stretch = nullptr;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(Wait step) {
      wait = step;
      return {};
    }
    // The temporary lives in this routine's frame until the co_await is over.
    std::suspend_always await_transform(Routine&& inner) {
      stretch = &inner;
      return {};
    }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  /// Runs up to the next wait step and returns it, or to the end and returns nothing. Raises what
  /// the routine raised. After the end or an error it must not be resumed.
  std::optional<Wait> Resume();

 private:
  using Handle = std::coroutine_handle<promise_type>;

  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

}  // namespace kelvado
