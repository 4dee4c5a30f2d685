#pragma once

#include <string>
#include <vector>

#include "core/messages/message.h"
#include "core/save/player_attribute.h"
#include "engine/base/ref_list.h"
#include "engine/physics/shape.h"
#include "engine/scene/singleton.h"
#include "player/player_state.h"

namespace engine {
class RigidBody;
}

namespace game {

class BubbleText;
class Building;
class Enemy;
class GenerateHouse;
class GroupCloud;
class GroupGround;
class MecanimAnimationController;
class MineralBig;
class MissionHouse;
class MountController;
class ProductHouse;
class StorageHouse;

/// The player's character. It walks with the joystick and, standing still, does the most urgent
/// thing in range. Its object also carries the boosts, the mount, the skins and the heal timer.
class PlayerController : public Singleton<PlayerController>, public IMessageHandle {
 public:
  /// The tag of the character's body, whose collider is on this component's object.
  static constexpr const char* kTag = "Player";
  /// The tag of the character's figure as drawn standing, his shadow, legs, body and head and the
  /// mount he rides: what pads and rings sense.
  static constexpr const char* kFigureTag = "PlayerFigure";
  /// The tag of the same figure with what he holds in his hands: what resources sense as drawn.
  static constexpr const char* kArmedFigureTag = "PlayerArmedFigure";
  /// The tag of what the character works resources with, on a child of this component's object.
  static constexpr const char* kReachTag = "PlayerReach";
  static constexpr float kWalkSpeed = 5;
  static constexpr float kRideSpeed = 8;

  PlayerState state = PlayerState::Idle;
  PlayerAttribute playerAttribute;
  float maxhp = 0;
  /// Units a second.
  float speedFactor = kWalkSpeed;
  /// The direction of this frame's step; zero while standing.
  Vec2 moveVector{0, 0};
  bool isMount = false;
  bool canMove = true;
  /// The joystick is ignored; the character still acts on what is in range.
  bool isFreeze = false;

  /// Where a restart in the world puts the character.
  Ref<SceneObject> beginPoint;
  /// Where deliveries and shots start, and icons arrive.
  Ref<SceneObject> spawnPos;
  /// Where reward chests appear.
  Ref<SceneObject> chestPos;
  Ref<SceneObject> attrangeCircle;
  Ref<RigidBody> rigid;
  /// The figure as drawn by whichever rig is shown, tagged `kFigureTag`.
  Ref<Collider> figure;
  /// The same with the tool or weapon in his hands, tagged `kArmedFigureTag`.
  Ref<Collider> armedFigure;
  Ref<AudioSource> audioSource;
  /// Whichever of the next two is shown.
  Ref<MecanimAnimationController> anim;
  Ref<MecanimAnimationController> animNormal;
  Ref<MecanimAnimationController> animMount;
  Ref<MountController> mountController;
  Ref<BubbleText> bubbleText;
  Ref<Slider> sliderhp;
  /// What touches the resources that he works: the circle of his body while he walks, and the
  /// length of his mount as drawn while he rides, whose head and tail touch what stands beside it.
  Ref<Collider> reach;
  Shape walkReach;
  Shape rideReach;
  float timeShowSlider = 8;
  /// Raised at set-up, once `maxhp` is known.
  Event<> hpHealedEvent;

  // What is in range. The objects enter and leave these lists themselves.
  RefList<MineralBig> listMineralBig;
  /// One more resource in his reach, while the guide's ring round it is under his figure.
  Ref<MineralBig> markedInReach;
  RefList<Building> listBuilding;
  RefList<StorageHouse> storageHouses;
  RefList<GenerateHouse> generateHouses;
  RefList<ProductHouse> productHouses;
  Ref<MissionHouse> missionHouse;
  RefList<GroupCloud> listGroup;
  RefList<GroupGround> listGroupGround;
  RefList<Enemy> enemies;

  /// The player whose body, figure or reach `collider` is.
  static PlayerController& Of(const Collider& collider);
  /// Whether a finger holds the joystick: a walk on its way, although the stick may not have
  /// tilted yet.
  static bool IsStickHeld();
  /// The figure as `rig` draws it standing still, the way it faces, in the player's units: the
  /// outline of each part that it shows, but for the weapon in his hands unless `isArmed`.
  static Shape FigureOf(const MecanimAnimationController& rig, bool isArmed = false);
  /// Gives `figure` and `armedFigure` the shown rig's figure, after it turned, changed or was
  /// dressed otherwise.
  void UpdateFigure();

  void Handle(const Message& message) override;

  /// Shows a term in the bubble over the character.
  void Say(std::string term);
  /// Says something about the place where he stands, which ends when he leaves it.
  void SayHere(std::string term);
  void ShowBubble(const Sprite& sprite);

  void PlayLoopAnimation(PlayerAnimation animation);
  /// Plays it from its start and calls back after `completeTime` seconds.
  void PlayAnimation(PlayerAnimation animation, float completeTime, Callback<> onComplete = {});
  virtual void ChangePose(Vec2 direction);
  void DisableAnim();
  void ChangeSpeed(float speed) { speedFactor = speed; }
  void StartMount();
  void EndMount();

  /// Has every storage house in range hand over its stock.
  void TakeStorage();
  /// The same for the mines and the sawmill.
  void TakeGenerateHouse();

  /// Whether his stop has gone out and he has not walked since.
  bool HasStopped() const { return !canSendMessage_; }
  /// Whether he stands working `resource`.
  bool IsWorking(const MineralBig& resource) const;
  /// Calls `letGo` once he walks or works `resource` no more. Turning to work it mirrors his
  /// figure, which may leave it: it stays in his reach until then.
  void HoldWhileWorking(MineralBig& resource, Callback<> letGo);

  // The events of the clips.
  void HarvestBig();
  virtual void OnDoneAnimHarvest() {}
  void SendDamage();
  void OnDoneAnimAttack();
  void PlayFootstep(int step);
  // Stand-ins for the closing events of clips that have none.
  Routine WaitTillDoneAnimHarvest();
  Routine WaitTillDoneAnim();

  void OnEnemyEnter(Enemy& enemy);
  void OnEnemyExit(Enemy& enemy);
  virtual void ShootProjectile(SceneObject& target);
  void TakeDamage(const PlayerAttribute& attacker);
  /// Shows the hit points for the next `timeShowSlider` seconds.
  void UpdateSlider();
  /// Comes back to life: where it fell when `isSave`, or else at home.
  void Revive(bool isSave);

 private:
  using Check = bool (PlayerController::*)() const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void SetupPlayer();
  void Freeze();
  void MovePlayer();
  void Walk(Vec2 stick);
  void SwitchCharacter(bool isMounted);
  /// Takes the step to a resource chosen by `ConsiderStep`: true while it lasts.
  bool StepOn();
  /// Standing still with nothing to do, on no pad or ring, he steps up to a resource that he
  /// stopped just short of: players stop where they see him beside a tree or a rock, and waited
  /// for him to work it.
  void ConsiderStep();
  /// The grown resource, whose tool he has, that he would have in reach a step from here.
  MineralBig* ResourceAStepAway() const;
  /// His figure covers a pad, a ring or anything else that acts on it.
  bool IsFigureOnAPlace() const;

  // The action priority.
  void EndMove();
  /// False when there is nothing to do.
  bool Act();
  /// True when that was not the state already.
  bool Enter(PlayerState next);
  bool CheckCanAttack() const;
  bool CheckCanHarvest() const { return HarvestTarget() != nullptr; }
  /// Of the resources in reach that stand and have appeared, the nearest whose tool is at hand.
  MineralBig* HarvestTarget() const;
  bool CheckCanBuild() const;
  bool CheckCanUnlock() const;
  bool CheckCanUnlockGround() const;
  bool CheckIfHaveProductHouse() const;
  bool CheckMissionHouse() const;
  void StartHarvest(MineralBig& resource);
  void Build();
  void Unlock();
  void UnlockGround();
  void WorkProductHouses();
  template <class Site>
  Routine Deliver(const RefList<Site>* sites, Check canDeliver);

  // Combat.
  void ChooseTarget();
  /// The target of ranged attacks, chosen anew when it is gone.
  Enemy* Target();
  void StartAttack();
  void Attack();
  void Die();
  void PlayLoudly(std::string_view sound);
  void UpdateSliderTimer();

  /// The next still frame announces the stop.
  bool canSendMessage_ = true;
  /// The resource that the harvest in progress works.
  Ref<MineralBig> harvested_;
  /// Since then he has stood still with nothing to do.
  double idleSince_ = 0;
  bool wasIdle_ = false;
  Ref<MineralBig> stepTarget_;
  double stepEnds_ = 0;
  /// A step that did not bring it into reach, which is not tried again until he walks.
  Ref<MineralBig> missedStep_;
  RoutineHandle buildCor_;
  RoutineHandle unlockCor_;
  RoutineHandle unlockGroundCor_;
  bool isRange_ = false;
  Ref<Enemy> targetRange_;
  bool isShowSlider_ = false;
  float timeTmpSlider_ = 0;
};

}  // namespace game
