/*
 * Connects built objects to each other by filling script fields and adding listeners to widget
 * events. BindObject passes each value to FieldFiller, which picks the conversion by the field's
 * type and looks up named objects, components and actions in the scene. Every object an entry
 * names must therefore be in the scene before the entry is bound.
 */
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/actions.h"
#include "engine/object_reader.h"

namespace kelvado {
namespace {

Action ReadCall(const Json& action, const Scene& scene) {
  const Record record(action, "call", {"call", "of", "with"});
  const Json* object = Find(action, "of");
  const std::string& handler = AsText(action["call"], "call");
  if (!object) throw SceneError("the call of " + Quoted(handler) + " lacks its \"of\"");
  // An absent "with" stays distinct from an empty one, because MakeCall rejects a missing text for
  // one sort of handler and a given text for the other.
  std::optional<std::string> text;
  if (action.contains("with")) record.Read("with", text.emplace());
  return MakeCall(scene, handler, AsText(*object, "of"), std::move(text));
}

Action ReadAction(const Json& action, std::string_view key, const Scene& scene) {
  if (!action.is_object()) throw SceneError(Quoted(key) + " must be a list of actions");
  if (action.contains("call")) return ReadCall(action, scene);
  // This catches both an empty table and one such as {"on": "A", "off": "B"}, whose order of
  // execution would be unclear.
  if (action.size() != 1) {
    std::string verbs;
    for (const auto& entry : AsTable(action, key)) verbs.append(" ").append(Quoted(entry.first));
    throw SceneError("an action of " + Quoted(key) + " must have one verb, not [" + verbs + " ]");
  }
  const auto& [verb, object] = *AsTable(action, key).begin();
  return MakeAction(scene, verb, AsText(object, verb));
}

/// Puts one value of the scene file into a field of any type.
struct FieldFiller {
  const Scene& scene;
  const Json& value;
  /// The references keep this, so it is the script's own copy of the name.
  std::string_view field;

  void operator()(float* number) const { Convert(value, field, *number); }
  void operator()(std::string* text) const { Convert(value, field, *text); }
  void operator()(ObjectRef* object) const { *object = Resolve(value); }

  template <class Component>
  void operator()(Ref<Component>* component) const {
    *component = {&scene.ComponentOf<Component>(AsText(value, field)), field};
  }

  void operator()(ObjectList* list) const {
    std::vector<ObjectRef> entries;
    // A null entry becomes an empty reference instead of being dropped, so the entries after it
    // keep their positions.
    for (const Json& entry : AsList(value, field)) entries.push_back(Resolve(entry));
    *list = {std::move(entries), field};
  }

  void operator()(Event* event) const {
    for (const Json& action : AsList(value, field)) {
      // Null actions are skipped, so they add no listener.
      if (!action.is_null()) event->AddListener(ReadAction(action, field, scene));
    }
  }

  ObjectRef Resolve(const Json& name) const {
    return {name.is_null() ? nullptr : &scene.Object(AsText(name, field)), field};
  }
};

void BindFields(const Json& values, const Script& script, const Scene& scene) {
  for (const auto& [name, value] : AsTable(values, script.ClassName())) {
    const auto field = script.Fields().find(name);
    if (field == script.Fields().end()) {
      throw SceneError("unknown field " + Quoted(name) + " of " + script.ClassName());
    }
    // Null leaves the field as the script set it up, even for a list or an event, which would
    // otherwise reject it.
    if (value.is_null()) continue;
    try {
      std::visit(FieldFiller{scene, value, field->first}, field->second);
    } catch (const SceneError& error) {
      // The class and field go in front of the message, so a bad `title` in `Menu` is reported as
      // "Menu.title: " and then the cause.
      throw SceneError(script.ClassName() + "." + name + ": " + error.what());
    }
  }
}

void BindEvent(const Json& widget, std::string_view key, Event& event, const Scene& scene) {
  // Widget events go through the same filler as script events, so both accept the same action
  // lists. Without the key the event gains no listener.
  if (const Json* actions = Find(widget, key)) FieldFiller{scene, *actions, key}(&event);
}

}  // namespace

void BindObject(const Json& entry, const SceneObject& object, const Scene& scene) {
  // The object must have been built from this same entry: a button on it then means that the
  // "button" key is there to index.
  if (auto* button = object.Find<Button>()) {
    BindEvent(entry["button"], "onClick", button->onClick, scene);
  }
  if (auto* slider = object.Find<Slider>()) {
    BindEvent(entry["slider"], "onChange", slider->onChange, scene);
  }
  for (const Script* script : scene.ScriptsOn(object)) {
    BindFields(entry["scripts"][script->ClassName()], *script, scene);
  }
}

}  // namespace kelvado
