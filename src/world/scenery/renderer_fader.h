#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/tween/ease.h"

namespace engine {
class Skeleton;
class TileMap;
}  // namespace engine

namespace game {

/// Lets the player show through something tall while he is in the trigger on this object.
class RendererFader : public Component {
 public:
  Ease curve = Ease::InOutSine;
  /// The seconds that a fade takes.
  float time = 0.5f;
  float finalAlpha = 0.5f;
  std::vector<Ref<SpriteRenderer>> RendererToHide;
  std::vector<Ref<Skeleton>> meshToHide;
  std::vector<Ref<TileMap>> tilemap;

 private:
  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  /// Fades run side by side; the latest is applied last and ends last.
  void Fade(float from, float to);
  void Apply(Color col);

  Color initialColor_{0, 0, 0, 0};
};

}  // namespace game
