/*
 * Loads a scene file in slices. The first slice parses the file and lists its objects in tree
 * order; later ones walk that list twice, first building each object, then binding it. The JSON
 * document, the list and the unfinished scene live together in Work, and errors leave DoSlice with
 * the file and object they concern.
 */
#include "engine/scene_load.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/object_reader.h"

namespace kelvado {
namespace {

constexpr std::size_t kStepsPerSlice = 256;
/// Walks of the tree recurse, so a file may not nest deeply enough to exhaust the stack.
constexpr int kMaxDepth = 1000;

/// The name is compared with the files that exist and never joined into a path.
std::filesystem::path FindSceneFile(const std::filesystem::path& folder, std::string_view name) {
  // With an error code, a folder that cannot be opened reads as an empty one and ends in the error
  // below.
  std::error_code ignored;
  for (const auto& file : std::filesystem::directory_iterator(folder, ignored)) {
    if (file.path().extension() == ".json" && file.path().stem().native() == name) return file;
  }
  throw SceneError("no scene named " + Quoted(name));
}

Json ParseFile(const std::filesystem::path& path) {
  std::ostringstream text;
  // Inserting a stream buffer fails if it yields no characters, which covers missing and empty
  // files alike.
  if (!(text << std::ifstream(path).rdbuf())) throw SceneError("the file is empty or unreadable");
  try {
    return Json::parse(text.view());
  } catch (const Json::exception& error) {
    throw SceneError(std::string("bad JSON: ") + error.what());
  }
}

}  // namespace

struct SceneLoad::Work {
  struct Entry {
    // Points into `document`, which must therefore stay unchanged while entries are in use.
    const Json* json;
    // An index rather than a pointer, because `entries` reallocates as it grows.
    std::optional<std::size_t> parent;
    // Null until the first pass has built it, which is how Step tells the passes apart.
    SceneObject* object = nullptr;
  };

  const SceneKit& kit;
  std::filesystem::path file;
  std::unique_ptr<Scene> scene;
  std::optional<Json> document{};
  std::vector<Entry> entries{};  // In tree order.
  std::size_t stepsDone = 0;     // Each entry is built in one step and bound in another.
  std::optional<std::size_t> current{};

  std::size_t StepCount() const { return 2 * entries.size(); }

  void Parse() {
    document = ParseFile(file);
    // Made only for its check of the keys.
    const Record record(*document, "the scene", {"objects"});
    if (const Json* objects = Find(*document, "objects")) List(*objects, "objects", {}, 0);
  }

  // Appends each object before its children, so a parent has a lower index than its descendants.
  // `current` follows along for error messages.
  void List(const Json& objects, std::string_view key, std::optional<std::size_t> parent,
            int depth) {
    current = parent;
    if (depth > kMaxDepth) throw SceneError(Quoted(key) + " are nested too deeply");
    for (const Json& json : AsList(objects, key)) {
      // The children of the previous entry have moved `current`, so it is set back to the list's
      // owner.
      current = parent;
      if (!json.is_object()) throw SceneError(Quoted(key) + " must be a list of objects");
      entries.push_back({&json, parent});
      if (const Json* children = Find(json, "children")) {
        List(*children, "children", entries.size() - 1, depth + 1);
      }
    }
  }

  void Step() {
    // With 3 entries, steps 0 to 2 build entries 0 to 2 and steps 3 to 5 bind them. The list must
    // not be empty, which IsComplete ensures by ending the loop in DoSlice.
    current = stepsDone % entries.size();
    Entry& entry = entries[*current];
    if (entry.object) {
      BindObject(*entry.json, *entry.object, *scene);
    } else {
      SceneObject* parent = entry.parent ? entries[*entry.parent].object : nullptr;
      entry.object = &BuildObject(*entry.json, parent, *scene, kit.catalog, kit.sound);
    }
    ++stepsDone;
  }

  /// The file and the object being read.
  std::string Whereabouts() const {
    std::string fileName = file.filename();
    if (!current) return fileName;
    // Climbs to the nearest object with a name, so an unnamed one is described by its ancestor, or
    // by its place in the list, counted from 1, if there is none.
    for (auto index = current; index; index = entries[*index].parent) {
      const Json* name = Find(*entries[*index].json, "name");
      if (!name || !name->is_string()) continue;
      return fileName + (index == current ? ": object " : ": an unnamed object under ") +
             Quoted(AsText(*name, "name"));
    }
    return fileName + ": unnamed object " + std::to_string(*current + 1);
  }
};

SceneLoad::SceneLoad(const SceneKit& kit, std::string_view name)
    : work_(new Work{.kit = kit,
                     .file = FindSceneFile(kit.folder, name),
                     .scene = std::make_unique<Scene>(std::string(name), kit.now, kit.services)}) {}

// Defaulted here because unique_ptr needs the complete Work to delete it.
SceneLoad::SceneLoad(SceneLoad&&) noexcept = default;
SceneLoad& SceneLoad::operator=(SceneLoad&&) noexcept = default;
SceneLoad::~SceneLoad() = default;

void SceneLoad::DoSlice() {
  try {
    if (!work_->document) {
      work_->Parse();
      return;
    }
    // A load that is already complete passes through without doing anything.
    for (std::size_t step = 0; step < kStepsPerSlice && !IsComplete(); ++step) work_->Step();
  } catch (const SceneError& error) {
    throw SceneError(work_->Whereabouts() + ": " + error.what());
  }
}

bool SceneLoad::IsComplete() const {
  return work_->document && work_->stepsDone == work_->StepCount();
}

float SceneLoad::ShareDone() const {
  if (!work_->document) return 0;
  // Also covers a scene without objects, for which the division below would be by zero.
  if (IsComplete()) return 1;
  // Parsing counts as one pass over the objects, like building and binding.
  const std::size_t pass = work_->entries.size();
  // For 512 objects this is 512 / 1536, a third, after parsing, and 768 / 1536, a half, after one
  // more slice.
  return static_cast<float>(pass + work_->stepsDone) / static_cast<float>(3 * pass);
}

std::unique_ptr<Scene> SceneLoad::Finish() && {
  while (!IsComplete()) DoSlice();
  // Leaves the load without a scene, hence the call on an rvalue only.
  return std::move(work_->scene);
}

}  // namespace kelvado
