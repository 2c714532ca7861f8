#pragma once

#include "engine/json_reader.h"
#include "engine/scene.h"
#include "engine/script_catalog.h"

// One entry of a scene file is read in two passes, so that it may refer to objects further on.

namespace kelvado {

/// First pass: adds the object with its components and scripts, but not its children.
SceneObject& BuildObject(const Json& entry, SceneObject* parent, Scene& scene,
                         const ScriptCatalog& catalog, SoundOutput& sound);

/// Second pass: fills its scripts' fields and its widgets' actions.
void BindObject(const Json& entry, const SceneObject& object, const Scene& scene);

}  // namespace kelvado
