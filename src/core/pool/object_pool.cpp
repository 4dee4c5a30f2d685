/*
 * Lends out scene objects built from templates and takes them back for reuse. A template's free
 * objects wait in a queue; Spawn takes from its front or builds a new one, records a loan, then
 * places and activates the object. Recycle uses the loan to find the queue to which the object
 * returns. Only templates with an entry in the pool map take part: objects of others are built on
 * each Spawn and destroyed on Recycle. References to objects may go dead at any time, so they are
 * tested before use.
 */
#include "core/pool/object_pool.h"

#include <stdexcept>

namespace game {

ObjectPool& ObjectPool::Instance() {
  if (!FindInstance()) {
    Scenes::Persistent().Instantiate("ObjectPool",
                                     [](SceneObject& object) { object.Add<ObjectPool>(); });
  }
  return Singleton::Instance();
}

void ObjectPool::Awake() {
  // A pool that Instance has just made has no templates yet, so this creates nothing for it.
  if (startupPoolMode == StartupPoolMode::Awake) CreateStartupPools();
}

void ObjectPool::Start() {
  if (startupPoolMode == StartupPoolMode::Start) CreateStartupPools();
}

const PoolTemplate* ObjectPool::GetTemplateByName(std::string_view name) {
  const PoolTemplate* last = nullptr;
  for (const PoolTemplate& source : Instance().startupPools) {
    if (source.name == name) last = &source;
  }
  return last;
}

void ObjectPool::CreateStartupPools() {
  for (const PoolTemplate& source : Instance().startupPools) CreatePool(&source, source.size);
}

void ObjectPool::CreatePool(const PoolTemplate* source, int size) {
  ObjectPool& pool = Instance();
  // An existing pool is left as it is, so a second call neither adds objects nor applies another
  // size.
  if (!source || pool.pooledObjects_.contains(source)) return;
  // The entry is made even for a size of 0, and its presence is what makes Spawn record loans for
  // this template.
  auto& free = pool.pooledObjects_[source];
  for (int i = 0; i < size; ++i) free.emplace_back(pool.Make(*source));
}

SceneObject& ObjectPool::Make(const PoolTemplate& source) {
  return Object().Instantiate(source.name, [&source](SceneObject& object) {
    source.build(object);
    // Free objects stay switched off until Spawn activates them.
    object.SetActive(false);
  });
}

SceneObject& ObjectPool::TakeOrMake(const PoolTemplate& source) {
  const auto entry = pooledObjects_.find(&source);
  // Dead or doomed objects at the front are discarded until a usable one turns up. Recycle appends
  // at the back, so the front has been free longest.
  while (entry != pooledObjects_.end() && !entry->second.empty()) {
    const Ref<SceneObject> object = entry->second.front();
    entry->second.pop_front();
    if (object && !object->IsDoomed()) return *object;
  }
  Log("{}", source.name);
  return Make(source);
}

SceneObject* ObjectPool::Spawn(const PoolTemplate* source, SceneObject* parent, Vec2 position,
                               float rotation) {
  if (!source) return nullptr;
  ObjectPool& pool = Instance();
  SceneObject& object = pool.TakeOrMake(*source);
  // Loans of destroyed objects are cleared here, on each spawn, which keeps the list from growing
  // with them.
  std::erase_if(pool.spawnedObjects_, [](const Loan& loan) { return !loan.object; });
  if (pool.pooledObjects_.contains(source)) pool.spawnedObjects_.push_back({object, source});

  // The parent comes first because the position is local to it. Scale is reset since an earlier
  // user may have changed it, and activation comes last so that the object is already in place
  // when it wakes.
  object.SetParent(parent ? *parent : Scenes::Active());
  object.SetLocalPosition(position);
  object.SetRotation(rotation);
  object.SetScale(1);
  object.SetActive(true);
  return &object;
}

SceneObject* ObjectPool::Spawn(std::string_view name, SceneObject* parent, Vec2 position,
                               float rotation) {
  const PoolTemplate* source = GetTemplateByName(name);
  if (source) {
    Log("spawn");
  } else {
    Log("{} not in pool", name);
  }
  return Spawn(source, parent, position, rotation);
}

void ObjectPool::Recycle(SceneObject& object) {
  ObjectPool& pool = Instance();
  auto& loans = pool.spawnedObjects_;
  const auto loan = std::find_if(loans.begin(), loans.end(),
                                 [&object](const Loan& other) { return other.object == &object; });
  // An object without a loan is destroyed, which also applies to one that was already given back.
  if (loan == loans.end()) return object.Destroy();

  // Copied out because erasing the loan invalidates the iterator. The loan goes before the object
  // is switched off, as code that runs then could change the list of loans.
  const PoolTemplate* source = loan->source;
  loans.erase(loan);
  object.SetActive(false);
  object.SetParent(pool.Object());
  pool.pooledObjects_[source].emplace_back(object);
}

void ObjectPool::RecycleAll(const PoolTemplate* source) {
  // Walks a copy of the list, because Recycle removes loans from the original.
  for (SceneObject* object : GetSpawned(source)) {
    // Giving one back may have given back another.
    if (IsSpawned(*object)) Recycle(*object);
  }
}

bool ObjectPool::IsSpawned(const SceneObject& object) {
  const Objects spawned = GetSpawned(nullptr);
  return std::find(spawned.begin(), spawned.end(), &object) != spawned.end();
}

ObjectPool::Objects ObjectPool::GetPooled(const PoolTemplate* source) {
  Objects objects;
  for (const auto& [other, free] : Instance().pooledObjects_) {
    for (const Ref<SceneObject>& object : free) {
      // Dead references are skipped, so the count can be lower than the length of the queue.
      if (object && (!source || other == source)) objects.push_back(object.Get());
    }
  }
  return objects;
}

ObjectPool::Objects ObjectPool::GetSpawned(const PoolTemplate* source) {
  Objects objects;
  for (const Loan& loan : Instance().spawnedObjects_) {
    if (loan.object && (!source || loan.source == source)) objects.push_back(loan.object.Get());
  }
  return objects;
}

int ObjectPool::CountPooled(const PoolTemplate* source) {
  return static_cast<int>(GetPooled(source).size());
}

int ObjectPool::CountSpawned(const PoolTemplate* source) {
  return static_cast<int>(GetSpawned(source).size());
}

int ObjectPool::CountAllPooled() { return CountPooled(nullptr); }

SceneObject& SpawnPooled(std::string_view name, SceneObject& parent, Vec2 position) {
  // Spawn expects a position local to the parent. With an unrotated, unscaled parent at (10, 0),
  // the world position (12, 3) becomes (2, 3).
  const Vec2 local = parent.World().Inverse().Apply(position);
  SceneObject* object = ObjectPool::Spawn(ObjectPool::GetTemplateByName(name), &parent, local);
  if (!object) throw std::logic_error(fmt::format("{} not in pool", name));
  return *object;
}

}  // namespace game
