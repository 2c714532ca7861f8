#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelvado {

class SceneObject;
class SoundSource;

/// The engine's error. It ends the one handler, hook, routine or delayed call that raised it.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void RaiseEmpty(std::string_view field);

/// A reference to something the scene owns. It may be empty; using it then raises a ScriptError
/// that names the field, so scripts never test one unless empty means something to them.
template <class T>
class Ref {
 public:
  Ref() = default;
  /// `field` must outlive the reference: a literal, or the name a script declared.
  Ref(T* target, std::string_view field) : target_(target), field_(field) {}

  bool IsSet() const { return target_ != nullptr; }

  T* operator->() const {
    if (!target_) RaiseEmpty(field_);
    return target_;
  }

 private:
  T* target_ = nullptr;
  std::string_view field_;
};

using ObjectRef = Ref<SceneObject>;
using SoundRef = Ref<SoundSource>;

/// A list of references. A list the scene left unset is not a list without entries: using it is an
/// error.
class ObjectList {
 public:
  ObjectList() = default;
  ObjectList(std::optional<std::vector<ObjectRef>> entries, std::string_view field)
      : entries_(std::move(entries)), field_(field) {}

  auto begin() const { return Entries().begin(); }
  auto end() const { return Entries().end(); }
  std::size_t size() const { return Entries().size(); }
  const ObjectRef& operator[](std::size_t index) const;

 private:
  const std::vector<ObjectRef>& Entries() const;

  std::optional<std::vector<ObjectRef>> entries_;
  std::string_view field_;
};

}  // namespace kelvado
