/*
 * Turns sounds, scene changes and object states into lines stamped with the current frame, read
 * through a reference to the caller's counter. Play, Stop and Cut also maintain the set of
 * sounding clips. PrintChangedStates compares the state of each watched object, as JSON text, with
 * the text last printed for it.
 */
#include "replay/trace.h"

#include <utility>

#include <nlohmann/json.hpp>

namespace kelvado {
namespace {

// Keeps its keys in order and its numbers in single precision, so that 0.7f prints as 0.7.
using StateJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                       std::int64_t, std::uint64_t, float>;

std::string StateOf(const SceneObject& object) {
  const Vec3 scale = object.localScale;
  StateJson state{{"active", object.OwnFlag()}, {"scale", {scale.x, scale.y, scale.z}}};
  if (const auto* image = object.Find<Image>()) {
    const Colour colour = image->colour;
    state["colour"] = {colour.red, colour.green, colour.blue, colour.alpha};
  }
  if (const auto* text = object.Find<Text>()) state["text"] = text->value;
  if (const auto* slider = object.Find<Slider>()) state["value"] = slider->value;
  if (const auto* animator = object.Find<Animator>()) state["speed"] = animator->speed;
  // Invalid UTF-8 in a text is replaced, where the default handler would throw.
  return state.dump(-1, ' ', false, StateJson::error_handler_t::replace);
}

}  // namespace

void Trace::Play(const SoundSource& source) {
  Print("play", source.Settings().clip);
  // An inaudible start is printed but does not count as sounding. Clips are kept by name, so two
  // sources that share one count once, and stopping either removes it.
  if (source.IsAudible()) sounding_.insert(source.Settings().clip);
}

void Trace::Stop(const SoundSource& source) {
  Print("stop", source.Settings().clip);
  Cut(source);
}

void Trace::SceneEntered(std::string_view name) {
  watches_.clear();
  Print("scene", name);
}

void Trace::PrintChangedStates() {
  for (Watched& watched : watches_) {
    std::string state = StateOf(*watched.object);
    // lastPrinted starts empty and a state never is, so a new watch prints at the first call.
    if (state == watched.lastPrinted) continue;
    Print("state", watched.object->Name() + " " + state);
    watched.lastPrinted = std::move(state);
  }
}

void Trace::Print(std::string_view event, std::string_view detail) {
  out_ << frame_ << ' ' << event << ' ' << detail << '\n';
}

}  // namespace kelvado
