#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene.h"

// Actions find what they act on when they are made, and raise a SceneError if it is not there.

namespace kelvado {

/// `verb` is "on", "off", "play" or "stop".
Action MakeAction(const Scene& scene, std::string_view verb, std::string_view object);

/// `handler` is "Class.Handler"; `text` is for the handler that takes one.
Action MakeCall(const Scene& scene, std::string_view handler, std::string_view object,
                std::optional<std::string> text);

}  // namespace kelvado
