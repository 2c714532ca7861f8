#pragma once

#include <vector>

#include "engine/engine.h"
#include "host/sprite.h"
#include "host/viewport.h"

namespace kelvado {

/// All that the engine shows at this moment, back to front: the scene, then the ads.
std::vector<Sprite> Compose(const Engine& engine, const Viewport& viewport);

}  // namespace kelvado
