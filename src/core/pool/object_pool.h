#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/scene/singleton.h"

namespace game {

struct PoolTemplate {
  std::string name;
  Template build;
  /// How many are made in advance.
  int size = 0;
};

enum class StartupPoolMode { Awake, Start, CallManually };

/// Keeps the objects that come and go all the time. One that is given back is switched off, which
/// ends its routines; one that is destroyed behind the pool's back is forgotten.
class ObjectPool : public Singleton<ObjectPool> {
 public:
  using Objects = std::vector<SceneObject*>;

  ObjectPool() { isPersistent = true; }

  StartupPoolMode startupPoolMode = StartupPoolMode::Awake;
  /// A template is known by its address, so entries are only ever appended.
  std::deque<PoolTemplate> startupPools;

  /// Makes a pool when there is none.
  static ObjectPool& Instance();

  /// Of several with that name, the last; none when there is none.
  static const PoolTemplate* GetTemplateByName(std::string_view name);
  static void CreateStartupPools();
  static void CreatePool(const PoolTemplate* source, int size);

  /// The object that has been free longest, or a new one; none without a template.
  static SceneObject* Spawn(const PoolTemplate* source, SceneObject* parent = nullptr,
                            Vec2 position = {0, 0}, float rotation = 0);
  static SceneObject* Spawn(std::string_view name, SceneObject* parent = nullptr,
                            Vec2 position = {0, 0}, float rotation = 0);
  /// Destroys an object that the pool has not handed out.
  static void Recycle(SceneObject& object);
  /// Without a template, those of every template.
  static void RecycleAll(const PoolTemplate* source = nullptr);

  static bool IsSpawned(const SceneObject& object);
  // Without a template, these four concern every template.
  static Objects GetPooled(const PoolTemplate* source);
  static Objects GetSpawned(const PoolTemplate* source);
  static int CountPooled(const PoolTemplate* source);
  static int CountSpawned(const PoolTemplate* source);
  static int CountAllPooled();

 private:
  struct Loan {
    Ref<SceneObject> object;
    const PoolTemplate* source;
  };

  void Awake() override;
  void Start() override;
  SceneObject& Make(const PoolTemplate& source);
  SceneObject& TakeOrMake(const PoolTemplate& source);

  std::map<const PoolTemplate*, std::deque<Ref<SceneObject>>> pooledObjects_;
  std::vector<Loan> spawnedObjects_;
};

/// The `T` of a pooled object of the template `name`, which must exist, at a world position.
SceneObject& SpawnPooled(std::string_view name, SceneObject& parent, Vec2 position);
template <class T>
T& SpawnPooled(std::string_view name, SceneObject& parent, Vec2 position) {
  return SpawnPooled(name, parent, position).Get<T>();
}

inline void Recycle(Component& component) { ObjectPool::Recycle(component.Object()); }

}  // namespace game
