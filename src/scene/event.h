#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace kelvado {

/// One thing a scene does: switch an object, play or stop a sound, call a handler. It never raises.
using Action = std::function<void()>;

/// Runs its listeners in the order in which they were added.
class Event {
 public:
  void AddListener(Action listener) { listeners_.push_back(std::move(listener)); }

  void Fire() const {
    for (const Action& listener : listeners_) listener();
  }

 private:
  std::vector<Action> listeners_;
};

}  // namespace kelvado
