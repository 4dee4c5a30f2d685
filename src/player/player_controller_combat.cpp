// How the player fights, is hurt, dies and comes back.

#include "combat/enemies/enemy.h"
#include "combat/enemies/projectile.h"
#include "combat/equipment/equipment_definitions.h"
#include "core/audio/audio_manager.h"
#include "core/flow/game_manager.h"
#include "core/flow/scene_controller.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/ui/panel_manager.h"
#include "core/visuals/damage_popup.h"
#include "core/visuals/mecanim_animation_controller.h"
#include "engine/animation/skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/slider.h"
#include "player/count_time_heal.h"
#include "player/player_controller.h"

namespace game {

namespace {

/// Until the quest at this position is claimed, the player keeps this share of the hit points.
constexpr std::size_t kLastGuardedQuest = 4;
// With a maxhp of 100, the hit points of a guarded player stop falling at 50.
constexpr float kGuardedShare = 0.5f;

// A quest that is not found counts as unclaimed, so the guard holds then as well.
bool IsGuarded() {
  const QuestData* quest = SavedPlayer().QuestAt(kLastGuardedQuest);
  return !quest || !quest->isClaim;
}

bool IsAlive(const Enemy& enemy) { return !enemy.IsDead(); }

// The first weapon in the order of the worn items decides. Other equipment and items without a
// definition are passed over, and with no weapon he fights as if with a melee one.
bool WieldsRangedWeapon() {
  for (const auto& item : SavedPlayer().equipmentWear) {
    const auto* definition = item->GetScriptableObjEquipment();
    if (!definition) continue;
    if (definition->type == EquipmentType::MeleeWeapon) return false;
    if (definition->type == EquipmentType::RangeWeapon) return true;
  }
  return false;
}

}  // namespace

void PlayerController::OnEnemyEnter(Enemy& enemy) { enemies.Add(enemy); }

void PlayerController::OnEnemyExit(Enemy& enemy) { enemies.Remove(enemy); }

// The list can still hold enemies that have died, so having entries in it is not enough.
bool PlayerController::CheckCanAttack() const { return enemies.Find(IsAlive); }

void PlayerController::ChooseTarget() {
  const auto sqrDistance = [this](const Enemy* enemy) {
    return SqrLength(enemy->Position() - Position());
  };
  Enemy* nearest = nullptr;
  for (Enemy* enemy : enemies.All()) {
    if (IsAlive(*enemy) && (!nearest || sqrDistance(enemy) < sqrDistance(nearest))) nearest = enemy;
  }
  if (nearest) targetRange_ = nearest;
}

// Keeps the former target while it lives, even when another enemy comes nearer, so that successive
// shots go to the same one. The result can be null, which the caller has to check.
Enemy* PlayerController::Target() {
  if (!targetRange_ || !IsAlive(*targetRange_)) ChooseTarget();
  return targetRange_.Get();
}

// Act calls this when the Attack state is entered, and so the first swing goes for the nearest
// enemy. Later swings start in OnDoneAnimAttack, which skips this choice and so keeps the target.
void PlayerController::StartAttack() {
  ChooseTarget();
  Attack();
}

void PlayerController::Attack() {
  if (state == PlayerState::Dead) return;
  anim->animator->SetFloat("MoveState", 1);
  // Settled here for the whole swing. SendDamage reads the flag later, so the hit matches the clip
  // that was started even if the equipment has changed in between.
  isRange_ = WieldsRangedWeapon();
  PlayAnimation(isRange_ ? PlayerAnimation::AttackRange : PlayerAnimation::AttackMelee, 0);
  // A melee swing hits the living enemies in reach together, so the first one found will do to
  // face. A shot has one target, which is the one to turn to.
  if (const Enemy* faced = isRange_ ? Target() : enemies.Find(IsAlive)) {
    ChangePose(faced->Position() - Position());
  }
}

void PlayerController::OnDoneAnimAttack() {
  if (!enemies.IsEmpty()) Attack();
}

void PlayerController::SendDamage() {
  PlayLoudly("Weapon Swing");
  if (isRange_) {
    Enemy* target = Target();
    if (target && !enemies.IsEmpty()) ShootProjectile(target->Object());
    return;
  }
  for (Enemy* enemy : enemies.All()) {
    if (IsAlive(*enemy)) enemy->TakeDamage(playerAttribute);
  }
}

void PlayerController::ShootProjectile(SceneObject& target) {
  Projectile::Launch(Projectile::Look::Arrow, Faction::Player, playerAttribute, *spawnPos, target);
  PlayLoudly("Bow Fire");
}

void PlayerController::PlayLoudly(std::string_view sound) {
  AudioManager::GetSoundByAddress(sound, {*this, [this](const AudioClip* clip) {
                                            audioSource->volume = 1;
                                            audioSource->PlayOneShot(clip);
                                          }});
}

void PlayerController::TakeDamage(const PlayerAttribute& attacker) {
  if (state == PlayerState::Dead || playerAttribute.Dodge()) return;
  // The roll changes how the number looks; the hit points lost are attacker.damage either way.
  const bool looksCritical = playerAttribute.RollCritical();
  anim->skeleton->Flash();

  // Refers to the field of the saved player itself, so SaveData at the end stores the new value.
  float& hp = SavedPlayer().hp;
  const float after = hp - attacker.damage;
  // With a maxhp of 100, 60 hit points and a hit of 20, after is 40, so a guarded player is left
  // with 50. No number pops up, and Die is out of reach on this path.
  if (IsGuarded() && after <= maxhp * kGuardedShare) {
    hp = maxhp * kGuardedShare;
  } else {
    // A hit of 25 at 10 hit points gives an after of -15: 0 is stored, and he dies.
    hp = std::max(after, 0.f);
    DamagePopup::Create(Position(), Truncate(attacker.damage), looksCritical, true);
    if (after <= 0) Die();
  }
  UpdateSlider();
  Object().Get<CountTimeHeal>().StartCount();
  Data().SaveData();
}

// The Dead state makes TakeDamage and Attack return at once until Revive sets Idle again.
void PlayerController::Die() {
  PlayLoopAnimation(PlayerAnimation::Die);
  state = PlayerState::Dead;
  anim->Object().SetActive(false);
  OpenWindow(&PanelManager::losePanel);
  Send(KyrMessageType::OnPlayerDie);
}

// With isSave he comes back where he fell. Without it, a death in the dungeon loads the world
// scene, and one elsewhere puts him at beginPoint.
void PlayerController::Revive(bool isSave) {
  // Filled before UpdateSlider reads it, so that the bar shows full.
  SavedPlayer().hp = maxhp;
  anim->Object().SetActive(true);
  if (!isSave && GameManager::Instance().sceneName == SceneName::Dungeon) {
    SceneController::Instance().LoadScene(kWorldScene);
  } else {
    if (!isSave) Object().SetPosition(beginPoint->Position());
    UpdateSlider();
    Send(KyrMessageType::OnUnFreezePlayer);
  }
  state = PlayerState::Idle;
  PlayLoopAnimation(PlayerAnimation::Idle);
  playerAttribute = SavedPlayer().GetPlayerAttribute();
  // The attributes have just been worked out again from the save, so their hp replaces the maxhp
  // set above.
  SavedPlayer().hp = playerAttribute.hp;
}

// Starts the display time over, so a run of hits keeps the bar up until timeShowSlider seconds
// after the last.
void PlayerController::UpdateSlider() {
  isShowSlider_ = true;
  timeTmpSlider_ = 0;
  sliderhp->Object().SetActive(true);
  sliderhp->SetValue(Clamp01(SavedPlayer().hp / maxhp));
}

void PlayerController::UpdateSliderTimer() {
  if (!isShowSlider_) return;
  timeTmpSlider_ += Time::Delta();
  if (timeTmpSlider_ < timeShowSlider) return;
  isShowSlider_ = false;
  sliderhp->Object().SetActive(false);
}

}  // namespace game
