/*
 * Holds the scene templates by name and carries out loads and unloads. Those requests only queue
 * an operation; `RunOperations` later builds or destroys the scenes, which are children of the
 * graph's root. One `SceneTable` service holds the templates, the queue, the active and persistent
 * objects and the events.
 */
#include "engine/scene/scenes.h"

#include <map>
#include <stdexcept>

#include "engine/base/service.h"
#include "engine/scene/scene_graph.h"

namespace engine {
namespace {

struct Operation {
  std::function<void()> run;
  // Shared with the `SceneOperation` that the caller holds. It goes from 0 to 1 in one step, after
  // `run` returns.
  std::shared_ptr<float> progress;
};

struct SceneTable {
  std::map<std::string, Template, std::less<>> templates;
  std::vector<Operation> pending;
  Ref<SceneObject> active;
  Ref<SceneObject> persistent;
  Event<const std::string&> loaded;
  Event<const std::string&, const std::string&> activeChanged;
  // Kept as text because the scene announced last may be gone by the next change.
  std::string announcedName;
};

void AnnounceActive() {
  SceneTable& table = Service<SceneTable>();
  const std::string name = Scenes::ActiveName();
  // Going from "Menu" to "Level" raises ("Menu", "Level") and remembers "Level" for the next time.
  table.activeChanged(std::exchange(table.announcedName, name), name);
}

void BuildScene(const std::string& name) {
  SceneTable& table = Service<SceneTable>();
  const auto entry = table.templates.find(name);
  if (entry == table.templates.end()) throw std::runtime_error("there is no scene " + name);
  // Under `LoadAlone` the old scenes are already destroyed, so the new one takes over.
  const bool becomesActive = !table.active;
  Scenes::Root().Instantiate(name, [&](SceneObject& scene) {
    // Set before the template runs, so that `Active` already gives this scene while it is being
    // built.
    if (becomesActive) table.active = scene;
    entry->second(scene);
  });
  if (becomesActive) AnnounceActive();
  table.loaded(name);
}

void DestroyScenes(const std::function<bool(const SceneObject&)>& isMeant) {
  // Fetched before the loop, since the first call adds a child to the very list that is walked.
  const SceneObject& persistent = Scenes::Persistent();
  for (const auto& scene : Scenes::Root().Children()) {
    if (scene.get() != &persistent && isMeant(*scene)) scene->Destroy();
  }
  // Deletes at once instead of at the end of the frame. Otherwise a `Singleton` in the scene built
  // next would meet the old instance and be turned away.
  Service<SceneGraph>().DestroyDoomed();
}

int CountBelow(const SceneObject& object) {
  int count = 0;
  // The object itself is not counted: two scenes, one of them with three objects, make 5.
  for (const auto& child : object.Children()) count += 1 + CountBelow(*child);
  return count;
}

}  // namespace

void Scenes::Define(std::string name, Template build) {
  Service<SceneTable>().templates[std::move(name)] = std::move(build);
}

SceneOperation Scenes::Schedule(std::function<void()> run) {
  SceneOperation operation;
  Service<SceneTable>().pending.push_back({std::move(run), operation.progress_});
  return operation;
}

SceneOperation Scenes::Load(std::string name) {
  return Schedule([name] { BuildScene(name); });
}

SceneOperation Scenes::LoadAlone(std::string name) {
  return Schedule([name] {
    DestroyScenes([](const SceneObject&) { return true; });
    BuildScene(name);
  });
}

SceneOperation Scenes::Unload(std::string name) {
  return Schedule(
      [name] { DestroyScenes([&name](const SceneObject& scene) { return scene.name == name; }); });
}

void Scenes::RunOperations() {
  // The queue is emptied first, so an operation scheduled by a running one waits for the next
  // call.
  for (const Operation& operation : std::exchange(Service<SceneTable>().pending, {})) {
    Guard("scene", operation.run);
    *operation.progress = 1;
  }
}

SceneObject* Scenes::Find(std::string_view name) { return Root().FindChild(name); }

SceneObject& Scenes::Active() {
  const Ref<SceneObject>& active = Service<SceneTable>().active;
  return active ? *active : Persistent();
}

std::string Scenes::ActiveName() {
  const Ref<SceneObject>& active = Service<SceneTable>().active;
  return active ? active->name : "";
}

void Scenes::SetActive(std::string_view name) {
  SceneObject& scene = Root().Child(name);
  // Naming the scene that is already active raises no event; an unknown name has thrown above.
  if (std::exchange(Service<SceneTable>().active, scene) != &scene) AnnounceActive();
}

SceneObject& Scenes::Persistent() {
  Ref<SceneObject>& persistent = Service<SceneTable>().persistent;
  // Made on first use.
  if (!persistent) persistent = Root().AddChild("Persistent");
  return *persistent;
}

SceneObject& Scenes::Root() { return Service<SceneGraph>().Root(); }

Event<const std::string&>& Scenes::Loaded() { return Service<SceneTable>().loaded; }

Event<const std::string&, const std::string&>& Scenes::ActiveChanged() {
  return Service<SceneTable>().activeChanged;
}

int Scenes::LiveObjectCount() { return CountBelow(Root()); }

}  // namespace engine
