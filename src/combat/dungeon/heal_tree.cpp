/*
 * Counts the time a player stays by the tree and heals when it reaches timeDelay. The enter and
 * exit handlers start and stop the count that Update advances, and canHeal, cleared before Heal is
 * called, keeps the count from running a second time.
 */
#include "combat/dungeon/heal_tree.h"

#include "core/audio/audio_manager.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/visuals/mecanim_animation_controller.h"
#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "player/player_controller.h"
#include "player/resources/mineral.h"

namespace game {

void HealTree::OnTriggerHeal(Collider& other) {
  isHealing_ = true;
  player_ = PlayerController::Of(other);
  canvasCount->Object().SetActive(true);
}

void HealTree::OnExitHeal(Collider& /*other*/) {
  isHealing_ = false;
  // Leaving discards the progress, so the next stay counts from zero.
  timeTmp_ = 0;
  if (canvasCount) canvasCount->Object().SetActive(false);
}

void HealTree::Update() {
  // The tree is not spent on one who lies dead beside it.
  if (!canHeal || !isHealing_ || player_->state == PlayerState::Dead) return;
  timeTmp_ += Time::Delta();
  // With a timeDelay of 4, one second gives a fillAmount of 0.25.
  canvasCount->fill->fillAmount = Clamp01(timeTmp_ / timeDelay);
  if (timeTmp_ < timeDelay) return;
  canHeal = false;
  timeTmp_ = 0;
  Heal();
  canvasCount->Object().SetActive(false);
}

void HealTree::Heal() {
  SavedPlayer().hp = player_->maxhp;
  Data().SaveData();
  player_->UpdateSlider();
  anim->animator->SetTrigger("End");
  healFx->Object().SetPosition(player_->Position());
  healFx->Play();
  PlaySound("Reward");
  Send(KyrMessageType::OnCheckClearRoom);
}

}  // namespace game
