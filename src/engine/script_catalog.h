#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "scene/script.h"

namespace kelvado {

/// The script classes that a scene file may name.
using ScriptCatalog = std::map<std::string, std::unique_ptr<Script> (*)(), std::less<>>;

template <std::derived_from<Script> T>
ScriptCatalog::value_type ScriptClass(std::string name) {
  return {std::move(name), []() -> std::unique_ptr<Script> { return std::make_unique<T>(); }};
}

}  // namespace kelvado
