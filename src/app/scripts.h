#pragma once

#include "engine/script_catalog.h"

namespace kelvado {

/// Every script that a scene may name.
ScriptCatalog AllScripts();

}  // namespace kelvado
