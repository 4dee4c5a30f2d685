#pragma once

#include <string_view>

#include "core/prelude.h"
#include "engine/tween/tween.h"

namespace game {

/// A pooled icon that flies from one place to another and then calls back, once. It books nothing
/// itself. This class flies on the overlay. An `itemId` is the id of an icon, such as the `NameOf`
/// an item type.
class ItemProp : public Component {
 public:
  /// The most that one call spawns.
  static constexpr int kMaxIcons = 30;

  Ref<Image> icon;
  Ref<AudioSource> audioSource;

  /// Flies `amount` icons one after the other; `oncomplete` runs for each.
  static void Spawn(std::string_view itemId, int amount, const SceneObject& spawnPos,
                    const SceneObject& target, bool isOverlay = false, bool isSound = true,
                    const Callback<>& oncomplete = {});
  static void Spawn(std::string_view itemId, const SceneObject& spawnPos, const SceneObject& target,
                    float delay, bool isOverlay, bool isSound, Callback<> oncomplete = {});

  void Init(std::string_view itemId, const SceneObject& target, float delay, bool isSound,
            Callback<> oncomplete);

 protected:
  /// Hides the icon until its sprite has loaded.
  void Dress(std::string_view itemId, bool isSound, Callback<> oncomplete);
  /// Calls back and returns to the pool.
  void Arrive();
  /// An icon of that pool, where `spawnPos` is seen.
  static ItemProp& TakeOnOverlay(std::string_view pool, const SceneObject& spawnPos);

 private:
  virtual void LoadSprite(std::string_view itemId);
  virtual Tween Fly(const SceneObject& target, float delay);
  virtual void Popsound();

  Callback<> onComplete_;
};

/// The icon of a transfer in the world.
class ItemPropWorld : public ItemProp {
 public:
  Ref<SpriteRenderer> iconW;

 private:
  void LoadSprite(std::string_view itemId) override;
  Tween Fly(const SceneObject& target, float delay) override;
};

/// The icon of a reward, which bursts out with its fellows before it flies to the HUD.
class ItemPropUI : public ItemProp {
 public:
  // Both do nothing without `isOverlay`.
  static void SpawnUI(std::string_view itemId, int amount, const SceneObject& spawnPos,
                      const SceneObject& target, bool isOverlay = true, bool isSound = true,
                      const Callback<>& oncomplete = {});
  static void Spawn(std::string_view itemId, const SceneObject& spawnPos, const SceneObject& target,
                    float delay, bool isOverlay, bool isSound, Callback<> oncomplete = {});

 private:
  Tween Fly(const SceneObject& target, float delay) override;
};

}  // namespace game
