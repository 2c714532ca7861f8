#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/devices.h"
#include "scene/scene_object.h"

namespace kelvado {

/// Prints what happens, one `FRAME EVENT` a line.
class Trace final : public SoundOutput, public Journal {
 public:
  Trace(std::ostream& out, const std::int64_t& frame) : out_(out), frame_(frame) {}

  void Play(const SoundSource& source) override;
  void Stop(const SoundSource& source) override;
  void Cut(const SoundSource& source) override { sounding_.erase(source.Settings().clip); }
  /// The clips that were started audibly and have not been silenced. Here none ever plays out.
  const std::set<std::string>& Sounding() const { return sounding_; }

  void SceneEntered(std::string_view name) override;
  void Log(std::string_view line) override { Print("log", line); }
  void Error(std::string_view message) override { Print("error", message); }
  void AdAskedFor(std::string_view request) override { Print("ad", request); }

  /// Lasts as long as the object's scene.
  void Watch(const SceneObject& object) { watches_.push_back({&object, {}}); }
  void PrintChangedStates();
  void PrintQuit() { out_ << frame_ << " quit\n"; }

 private:
  struct Watched {
    const SceneObject* object;
    std::string lastPrinted;
  };

  void Print(std::string_view event, std::string_view detail);

  std::ostream& out_;
  const std::int64_t& frame_;
  std::vector<Watched> watches_;
  std::set<std::string> sounding_;
};

}  // namespace kelvado
