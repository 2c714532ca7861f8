#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "scene/event.h"
#include "scene/reference.h"
#include "scene/routine.h"
#include "scene/scene_object.h"
#include "scene/services.h"

namespace kelvado {

class Scheduler;

/// The base of every script component. A script declares its fields and handlers by name in its
/// constructor; the engine then attaches it to its object, fills the fields and calls the hooks.
class Script {
 public:
  using FieldSlot = std::variant<ObjectRef*, SoundRef*, Ref<Slider>*, Ref<Text>*, Ref<Animator>*,
                                 ObjectList*, float*, std::string*, Event*>;
  using TextHandler = std::function<void(std::string_view)>;
  using HandlerSlot = std::variant<Action, TextHandler>;
  template <class Slot>
  using Table = std::map<std::string, Slot, std::less<>>;

  Script() = default;
  Script(const Script&) = delete;
  Script& operator=(const Script&) = delete;
  virtual ~Script() = default;

  virtual void OnWake() {}
  virtual void OnStart() {}
  /// Runs only while the own object is on.
  virtual void OnFrame() {}
  virtual void OnPointerDown() {}
  virtual void OnPointerUp() {}

  /// A scene that puts such a script on an object without a button is refused.
  virtual bool NeedsButton() const { return false; }

  void Attach(std::string_view className, SceneObject& object, Scheduler& scheduler,
              Services& services);

  const std::string& ClassName() const { return className_; }
  SceneObject& OwnObject() const { return *object_; }
  const Table<FieldSlot>& Fields() const { return fields_; }
  const Table<HandlerSlot>& Handlers() const { return handlers_; }

  /// Runs some of this script's code. The engine's error ends that code, is reported, and goes no
  /// further.
  void Guard(std::invocable auto&& code) const {
    try {
      code();
    } catch (const ScriptError& error) {
      Report(error);
    }
  }

 protected:
  /// Declares a field for the scene to fill.
  template <class T>
  void Field(std::string name, T& field) {
    const std::string& keptName = fields_.emplace(std::move(name), &field).first->first;
    // References remember their name, for the error they raise while empty.
    if constexpr (requires { field.IsSet(); } || std::is_same_v<T, ObjectList>) {
      field = T({}, keptName);
    }
  }

  /// Declares a button handler for the scene to call.
  void Handler(std::string name, Action handler) {
    handlers_.emplace(std::move(name), std::move(handler));
  }
  template <class Self, class... Argument>
  void Handler(std::string name, void (Self::*method)(Argument...)) {
    using Slot = std::function<void(Argument...)>;
    handlers_.emplace(std::move(name), Slot(std::bind_front(method, static_cast<Self*>(this))));
  }

  /// Declares a method that only this script's own delayed calls can reach.
  template <class Self>
  void DelayedMethod(std::string name, void (Self::*method)()) {
    delayedMethods_.emplace(std::move(name), std::bind_front(method, static_cast<Self*>(this)));
  }

  /// Runs the routine at once, up to its first wait step. An error in it does not end the caller.
  void Start(Routine routine);
  /// Schedules a delayed call of one of the script's own delayed methods.
  void CallAfter(float seconds, std::string_view method);

  Services& Platform() const { return *services_; }

 private:
  void Report(const ScriptError& error) const;

  std::string className_;
  SceneObject* object_ = nullptr;
  Scheduler* scheduler_ = nullptr;
  Services* services_ = nullptr;
  Table<FieldSlot> fields_;
  Table<HandlerSlot> handlers_;
  Table<Action> delayedMethods_;
};

}  // namespace kelvado
