#pragma once

#include "core/save/items_data.h"
#include "player/props/item_prop.h"

namespace game {

/// Something that slides away from where it appears and later flies to the player.
class WorldDrop : public ItemPropWorld {
 protected:
  /// Units a second.
  static constexpr float kFlightSpeed = 10;

  static void Launch(std::string_view pool, std::string_view itemId, const SceneObject& spawnPos,
                     bool isSound, Callback<> onCompele);
  /// In a random direction, each part of which is at most that of `spread`.
  Routine Scatter(Vec2 spread);
  Routine FlyToPlayer(float speed);

 private:
  virtual Routine Live() = 0;
};

/// A drop that collects itself, whatever is in the bag.
class ItemPropPhysics : public WorldDrop {
 public:
  static void SpawnDrop(std::string_view item, const SceneObject& spawnPos, bool isSound,
                        Callback<> onCompele = {});

 private:
  Routine Live() override;
};

/// A drop that waits for the player to come near. Left alone, it vanishes without calling back.
class PickupDrop : public WorldDrop {
 public:
  /// The zone that reports the player; it is off until the drop has landed.
  Ref<SceneObject> triggerObj;

  void OnTrigger(Collider& other);
  void OnExit(Collider& /*other*/) { isIn_ = false; }

 protected:
  /// Ends the wait at a full bag: it flies to a player who is still near, or else is lost.
  Routine FlyOrVanish(bool canFly, float speed);

 private:
  Routine Live() override;
  virtual Routine WaitAtFullBag() = 0;
  Routine Collect(float speed);

  bool isIn_ = false;
  bool isFlying_ = false;
  bool canVanish_ = true;
};

/// Harvested items, which need room in the bag.
class ItemPropMineral : public PickupDrop {
 public:
  static void SpawnDrop(const ItemsData& data, const SceneObject& spawnPos, bool isSound,
                        Callback<> onCompele = {});

 private:
  Routine WaitAtFullBag() override;
};

/// A coin that has been dug up.
class ItemPropCurrency : public PickupDrop {
 public:
  static void SpawnDrop(std::string_view currencyType, const SceneObject& spawnPos, bool isSound,
                        Callback<> onCompele = {});

 private:
  Routine WaitAtFullBag() override;
};

}  // namespace game
