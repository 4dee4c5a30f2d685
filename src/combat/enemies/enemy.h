#pragma once

#include <string>
#include <string_view>

#include "core/messages/message.h"
#include "core/prelude.h"
#include "core/save/player_attribute.h"
#include "core/save/player_data.h"
#include "core/save/player_storage.h"

namespace engine {
class NavAgent;
}

namespace game {

class CheckQuestScript;
class MecanimAnimationController;
class PlayerController;
class ShakeObj;
enum class PlayerAnimation;

enum class EnemyState { Idle, Chasing, Attack, Return, Dead };

/// The base of everything that the player can hit. It chases the player from the moment it notices
/// them, attacks while they are in reach, and walks home when they fall.
class Enemy : public Component, public IMessageHandle {
 public:
  /// The tag of the object that carries an enemy and its body.
  static constexpr const char* kTag = "Enemy";

  std::string id;
  EnemyData enemyData;
  EnemyState state = EnemyState::Idle;
  /// `Init` works out its damage and hit points from the level.
  PlayerAttribute stat;
  int level = 0;
  float atkBase = 0;
  LevelIncrements atkIncrease{};
  float hpBase = 0;
  LevelIncrements hpIncrease{};
  float expBase = 0;
  /// Experience grows evenly: only the first entry counts.
  LevelIncrements expIncrease{};
  float hp = 0;
  /// Its death counts for a quest instead of a room.
  bool isTut = false;
  /// The seconds for which the bar stays after a hit.
  float timeShowSlider = 8;

  Ref<Slider> sliderhp;
  Ref<MecanimAnimationController> anim;
  Ref<NavAgent> agent;
  Ref<AudioSource> audioSource;
  /// Where its projectiles start.
  Ref<SceneObject> spawnPos;
  /// Its home, which must not move with it.
  Ref<SceneObject> originalSpawn;
  // The rest may be left out.
  Ref<Collider> block;
  Ref<SceneObject> shadow;
  Ref<ParticleSystem> hitFx;
  Ref<ParticleSystem> deathFx;
  Ref<ShakeObj> shakeObj;
  Ref<CheckQuestScript> checkQuest;
  /// Raised when an enemy with `isTut` dies.
  Event<Enemy&> checkWhenDie;
  /// Raised when it sets off after the player.
  Event<PlayerController&> onChase;

  bool IsDead() const { return state == EnemyState::Dead; }
  void Handle(const Message& message) override;
  virtual void Init() { DelayEnable(); }
  virtual void DelayEnable();

  /// One hit. The dead ignore it.
  virtual void TakeDamage(const PlayerAttribute& attacker);
  virtual void CheckQuest();
  virtual void Drop();
  float GetExp() const { return expBase + expIncrease[0] * static_cast<float>(level); }
  void KnockBack();
  Routine ResetKnock();
  void UpdateSlider();

  /// Goes for the player unless it is dead or fighting already, as if it had noticed them.
  void Hunt(PlayerController& player);
  virtual void OnInTriggerRange(Collider& other);
  virtual void OnOutTriggerRange(Collider& /*other*/) { isInTrigger_ = false; }
  virtual void OnInAttRange(Collider& other);
  virtual void OnOutAttRange(Collider& /*other*/) { isInAttRange_ = false; }

  virtual void Attack();
  virtual void AttackAnim() {}
  /// The moment of an attack's animation at which it lands.
  virtual void SendDamage() {}
  virtual void WaitTillDoneAnim() {}
  virtual void OnDoneAnimAttack();

  virtual void ChangePose(Vec2 direction);
  void PlayLoopAnimation(PlayerAnimation animation);
  /// From its start, even when it is playing already.
  void PlayAnimation(PlayerAnimation animation, float completeTime = 0, Callback<> onComplete = {});
  void PlayFootstep(int step);

  DateTime StartTime() const;
  void SetStartTime(DateTime time);
  void Reset() { enemyData.pos = Position(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  /// Rolls the damage of a hit and shows its number.
  float ShowHit(const PlayerAttribute& attacker);
  void ShowSlider(bool isShown);
  virtual void Die();
  virtual void ReturnHome();
  /// Stops for an attack.
  void Halt();

  Ref<PlayerController> player_;
  bool isInTrigger_ = false;
  bool isInAttRange_ = false;

 private:
  void WalkTo(SceneObject* target, EnemyState newState);
  void Chase();
  void CountSliderTime();
  Routine ResumeFight();
  Routine Animate(PlayerAnimation animation, float completeTime, Callback<> onComplete);

  float timeTmpSlider_ = 0;
  bool isShowSlider_ = false;
};

}  // namespace game
