/*
 * Lets a character speak through an optional bubble and turn by mirroring the animator's object;
 * ChangePose and FaceAhead both end in Face.
 */
#include "world/workers/villager.h"

#include "core/visuals/bubble_text.h"
#include "core/visuals/mecanim_animation_controller.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"

namespace game {
namespace {

/// A direction that is flatter than this is neither up nor down.
constexpr float kLevel = 0.01f;

}  // namespace

void Villager::ShowBubble(std::string term, bool isHide) {
  if (!bubbleText) return;
  bubbleText->ShowTerm(std::move(term));
  if (!isHide) bubbleText->KeepShown();
}

void Villager::HideBubble() {
  if (bubbleText) bubbleText->Object().SetActive(false);
}

void Villager::ChangePose(Vec2 direction) {
  // A direction of (1, 0.005) leaves DirectionY alone, so the last up or down pose stays.
  if (std::abs(direction.y) >= kLevel) {
    anim->animator->SetFloat("DirectionY", direction.y > 0 ? 1 : -1);
  }
  Face(direction.x);
}

void Villager::FaceAhead() {
  const float x = agent->DesiredVelocity().x;
  if (x != 0) Face(x);
}

// An x of 0 gives scale 1, as a negative x does; FaceAhead skips it to keep the side.
void Villager::Face(float x) {
  const Vec2 scale{x > 0 ? -1 : 1, 1};
  if (anim->Object().Scale() != scale) anim->Object().SetScale(scale);
}

}  // namespace game
