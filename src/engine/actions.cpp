/*
 * Turns the verbs and handler names of a scene file into callable actions. MakeAction covers the
 * four built-in verbs and MakeCall the handlers that scripts offer. The closures they return hold
 * references into the scene, so they must not outlive its objects, sound sources and scripts.
 */
#include "engine/actions.h"

#include <algorithm>
#include <utility>

namespace kelvado {

Action MakeAction(const Scene& scene, std::string_view verb, std::string_view object) {
  if (verb == "on") return [&target = scene.Object(object)] { target.SwitchOn(); };
  if (verb == "off") return [&target = scene.Object(object)] { target.SwitchOff(); };
  if (verb == "play") return [&sound = scene.ComponentOf<SoundSource>(object)] { sound.Play(); };
  if (verb == "stop") return [&sound = scene.ComponentOf<SoundSource>(object)] { sound.Stop(); };
  throw SceneError("unknown action " + Quoted(verb));
}

Action MakeCall(const Scene& scene, std::string_view handler, std::string_view object,
                std::optional<std::string> text) {
  // Only the first dot splits: "Menu.Open" gives the class "Menu" and the handler "Open".
  const std::size_t dot = handler.find('.');
  if (dot == std::string_view::npos) throw SceneError(Quoted(handler) + " is not Class.Handler");

  const auto scripts = scene.ScriptsOn(scene.Object(object));
  const auto owner = std::ranges::find(scripts, handler.substr(0, dot), &Script::ClassName);
  if (owner == scripts.end()) {
    throw SceneError("object " + Quoted(object) + " has no script for " + Quoted(handler));
  }
  const Script& script = **owner;
  const auto found = script.Handlers().find(handler.substr(dot + 1));
  if (found == script.Handlers().end()) throw SceneError("unknown handler " + Quoted(handler));

  if (const auto* plain = std::get_if<Action>(&found->second)) {
    if (text) throw SceneError(Quoted(handler) + " takes no text to be called \"with\"");
    // `plain` points into the script's handler table, so that entry must stay in place for as long
    // as the action can run.
    return [&script, plain] { script.Guard(*plain); };
  }
  if (!text) throw SceneError(Quoted(handler) + " needs a text to be called \"with\"");
  // The text is moved into the closure, so the action does not depend on the caller's copy.
  return [&script, &call = std::get<Script::TextHandler>(found->second),
          argument = std::move(*text)] { script.Guard([&] { call(argument); }); };
}

}  // namespace kelvado
