#pragma once

#include "scene/script.h"

namespace kelvado {

/// Shows the warning `Check` while there is no network, and logs what it found in every frame.
class Checkinternet final : public Script {
 public:
  Checkinternet();

  void OnFrame() override;

 private:
  ObjectRef Check;
};

}  // namespace kelvado
