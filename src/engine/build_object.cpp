/*
 * Creates one scene object from its JSON entry, with its components and scripts. BuildObject adds
 * the object first, then fills the components in place and attaches the scripts last. Whatever may
 * name other objects, such as event actions and script fields, is left for BindObject, since those
 * objects may not exist yet.
 */
#include <memory>
#include <string>
#include <utility>

#include "engine/object_reader.h"

namespace kelvado {
namespace {

std::string ReadName(const Json& entry) {
  const Json* value = Find(entry, "name");
  // An object may go without a name, which gives an empty string here, but a name that is written
  // out must not be empty.
  if (!value) return {};
  const std::string& name = AsText(*value, "name");
  if (name.empty() || name.find_first_of(" \t\r\n") != std::string::npos) {
    throw SceneError("the name " + Quoted(name) + " must be one word");
  }
  return name;
}

SoundSettings ReadSound(const Json& value) {
  const Record record(value, "sound", {"clip", "loop", "volume", "autoplay"});
  SoundSettings sound;
  record.Read("clip", sound.clip);
  record.Read("loop", sound.loop);
  record.Read("volume", sound.volume);
  record.Read("autoplay", sound.autoplay);
  return sound;
}

void Read(const Json& value, Image& image) {
  const Record record(value, "image", {"colour", "art", "corner"});
  record.Read("colour", image.colour);
  record.Read("art", image.art);
  record.Read("corner", image.corner);
}

Align ReadAlign(const Json& value) {
  const std::string& word = AsText(value, "align");
  if (word == "left") return Align::Left;
  if (word == "centre") return Align::Centre;
  if (word == "right") return Align::Right;
  throw SceneError("unknown \"align\" " + Quoted(word));
}

void Read(const Json& value, Text& text) {
  const Record record(value, "text", {"value", "size", "colour", "align", "bold"});
  record.Read("value", text.value);
  record.Read("size", text.size);
  record.Read("colour", text.colour);
  record.Read("bold", text.bold);
  if (const Json* align = Find(value, "align")) text.align = ReadAlign(*align);
}

void Read(const Json& value, Button& button) {
  // "onClick" is listed only so that the key is accepted; its actions are bound later. The same
  // goes for "onChange" in a slider.
  Record(value, "button", {"interactable", "onClick"}).Read("interactable", button.interactable);
}

void Read(const Json& value, Slider& slider) {
  const Record record(value, "slider", {"min", "max", "value", "onChange", "colour", "knob"});
  record.Read("min", slider.min);
  record.Read("max", slider.max);
  record.Read("value", slider.value);
  record.Read("colour", slider.colour);
  record.Read("knob", slider.knob);
}

void Read(const Json& value, Animator& animator) {
  const Record record(value, "animator",
                      {"speed", "duration", "loop", "ease", "x", "y", "scale", "turn", "alpha"});
  record.Read("speed", animator.speed);
  record.Read("duration", animator.duration);
  record.Read("loop", animator.loop);
  record.Read("ease", animator.ease);
  record.Read("x", animator.x);
  record.Read("y", animator.y);
  record.Read("scale", animator.scale);
  record.Read("turn", animator.turn);
  record.Read("alpha", animator.alpha);
}

// Makes a new script from the catalog for each class listed. Only the class names are used here;
// the field values beside them are left for binding.
void AddScripts(const Json& scripts, SceneObject& object, Scene& scene,
                const ScriptCatalog& catalog) {
  for (const auto& entry : AsTable(scripts, "scripts")) {
    const std::string& className = entry.first;
    const auto found = catalog.find(className);
    if (found == catalog.end()) throw SceneError("unknown class " + Quoted(className));
    std::unique_ptr<Script> script = found->second();
    // The script itself says whether it needs a button, so it has to be made before this can be
    // checked. If the check fails, the unique_ptr destroys it.
    if (script->NeedsButton() && !object.Find<Button>()) {
      throw SceneError(Quoted(className) + " needs a button on its object");
    }
    // The scene takes ownership of the script.
    scene.AddScript(object, className, std::move(script));
  }
}

}  // namespace

SceneObject& BuildObject(const Json& entry, SceneObject* parent, Scene& scene,
                         const ScriptCatalog& catalog, SoundOutput& sound) {
  // The list holds every key an entry may have, including "children", which is not built here. A
  // misspelt key such as "sounds" is rejected before anything is added to the scene.
  const Record record(entry, "object",
                      {"name", "active", "children", "rect", "sound", "image", "text", "button",
                       "slider", "animator", "scripts"});
  // This is read ahead of the other settings because AddObject needs it when it creates the
  // object.
  bool active = true;
  record.Read("active", active);
  SceneObject& object = scene.AddObject(ReadName(entry), parent, active);
  record.Read("rect", object.rect);

  if (const Json* value = Find(entry, "sound")) {
    // The sound source takes its settings on construction, so they are read first. The components
    // below are added with their defaults and then filled in.
    object.Add<SoundSource>(object, sound, ReadSound(*value));
  }
  if (const Json* value = Find(entry, "image")) Read(*value, object.Add<Image>());
  if (const Json* value = Find(entry, "text")) Read(*value, object.Add<Text>());
  if (const Json* value = Find(entry, "button")) Read(*value, object.Add<Button>());
  if (const Json* value = Find(entry, "slider")) Read(*value, object.Add<Slider>());
  if (const Json* value = Find(entry, "animator")) Read(*value, object.Add<Animator>());
  // Scripts must follow the button, or the NeedsButton check would fail for an object that has
  // one. The order of the keys in the entry does not matter.
  if (const Json* value = Find(entry, "scripts")) AddScripts(*value, object, scene, catalog);
  return object;
}

}  // namespace kelvado
