/*
 * Fades its sprites, skeletons and tile maps when the player enters or leaves. Start keeps one
 * colour, and each step of a fade gives it to the lists with a new alpha.
 */
#include "world/scenery/renderer_fader.h"

#include "engine/animation/skeleton.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tile_map.h"
#include "engine/tween/tween.h"
#include "player/player_controller.h"

namespace game {

void RendererFader::Start() {
  // The last list that is not empty decides the colour, by its first member.
  if (!RendererToHide.empty()) initialColor_ = RendererToHide.front()->color;
  if (!tilemap.empty()) initialColor_ = Color().WithAlpha(tilemap.front()->Object().alpha);
  if (!meshToHide.empty()) initialColor_ = meshToHide.front()->tint;
}

void RendererFader::OnTriggerEnter(Collider& other) {
  if (other.HasTag(PlayerController::kTag)) Fade(initialColor_.a, finalAlpha);
}

void RendererFader::OnTriggerExit(Collider& other) {
  if (other.HasTag(PlayerController::kTag)) Fade(finalAlpha, initialColor_.a);
}

void RendererFader::Fade(float from, float to) {
  TweenValue(*this, time, [this, from, to](float share) {
    // From 1 to 0.5, a share of 0.5 gives 0.75. The clamp keeps an overshooting ease within both
    // ends.
    Apply(initialColor_.WithAlpha(Lerp(from, to, Clamp01(share))));
  }).SetEase(curve);
}

void RendererFader::Apply(Color col) {
  for (const Ref<SpriteRenderer>& renderer : RendererToHide) renderer->color = col;
  for (const Ref<Skeleton>& mesh : meshToHide) mesh->tint = col;
  for (const Ref<TileMap>& tiles : tilemap) tiles->Object().alpha = col.a;
}

}  // namespace game
