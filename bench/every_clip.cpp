// Shows every page of the drawers, then plays every clip of the belt to its end, eight at a time.

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "belt_rig.h"

namespace kelvado {
namespace {

/// Loops are stopped once they have been round, which none takes 5 seconds for.
void PlayOut(BeltRig& rig, const std::vector<const SoundSource*>& sources) {
  for (const SoundSource* source : sources) source->Play();
  bool sounding = true;
  for (int frame = 0; sounding || frame < 300; ++frame) {
    rig.RunFrame();
    sounding = rig.Listen();
    for (const SoundSource* source : sources) {
      if (frame == 300 && source->Settings().loop) source->Stop();
    }
  }
  rig.Paint();
}

void PlayEveryClip() {
  const Window window;
  BeltRig rig(window);
  for (const std::string side : {"L", "R"}) {
    for (const char* control : {"_Empty", "_Legends_Tab", "_Specials_Tab", "_Hyper_Pick"}) {
      rig.RunFrame(side + control);
      rig.Paint();
    }
  }
  rig.Belt().ComponentOf<SoundSource>("Kelvado_Driver_Loop").Stop();

  std::vector<const SoundSource*> batch;
  for (const SceneObject& object : rig.Belt().Objects()) {
    if (const auto* source = object.Find<SoundSource>()) batch.push_back(source);
    if (batch.size() < 8) continue;
    PlayOut(rig, batch);
    batch.clear();
  }
  PlayOut(rig, batch);
}

}  // namespace
}  // namespace kelvado

int main() try {
  kelvado::PlayEveryClip();
  std::puts("done");
  std::fflush(stdout);
  SDL_Delay(60'000);  // For the benchmark to read this program's peak.
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "every_clip: %s\n", error.what());
  return 1;
}
