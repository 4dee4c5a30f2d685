#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/messages/message.h"
#include "core/save/player_storage.h"
#include "core/timing/realtime_countdown.h"
#include "player/active_with_ground.h"
#include "player/player_state.h"

namespace engine {
class TriggerRelay;
}

namespace game {

class AIWorker;

/// Reports the player entering and leaving a big resource's reach, or staying on a small one.
using TriggerMineralBig = TriggerRelay;
using TriggerMineralSmall = TriggerRelay;

/// A bar in the world that shows how far a countdown has come.
struct CanvasCount : Component {
  Ref<Image> fill;
};

/// What the bar of a regrowing resource shows.
enum class RegrowthBar {
  None,
  /// The seconds counted in this run.
  Counted,
  /// The share of the whole regrowth that has passed.
  Elapsed,
};

/// What sets one kind of resource apart.
struct MineralKind {
  ItemType item;
  TimeSpan regrowth;
  /// The quest that counts the items; empty for none, like the sound.
  std::string_view questId{};
  std::string_view sound{};
  RegrowthBar bar = RegrowthBar::None;
  bool showsAmount = true;
};

/// A resource of the world, which regrows on the wall clock once it has been harvested.
class Mineral : public Component, public IMessageHandle, public IActiveWithGround {
 public:
  std::string id;
  /// Its land is open, or its field is built.
  bool isAppear = false;
  float maxHp = 1;
  /// The items of one growth.
  int maxValue = 1;
  /// It is regrowing.
  bool isCounting = false;
  /// The stages, from fully grown to empty.
  std::vector<Ref<SceneObject>> listObjSprite;
  std::vector<Ref<Animator>> anims;
  std::vector<Ref<ParticleSystem>> particles;
  /// The type under which workers are assigned to it.
  ItemType itemType;
  std::shared_ptr<MineralData> mineralData = std::make_shared<MineralData>();
  /// Where a worker stands.
  Ref<SceneObject> aiPos;
  PlayerAnimation animationType = PlayerAnimation::Hand;
  bool isSmall = false;
  bool onlyForPlayer = false;
  Ref<CanvasCount> canvasCount;
  /// All that is seen of it, which comes and goes with its plot.
  Ref<SceneObject> scaleAnimObj;
  Ref<AudioSource> audioSource;

  /// The quest that counts its items; empty for none.
  std::string_view QuestId() const { return kind.questId; }

  void Handle(const Message& message) override;
  void ActivewGround() override;
  void FirstActive() override;
  void DeactivatewGround() override;

  /// Adopts the saved record.
  virtual void Init(std::shared_ptr<MineralData> data) { mineralData = std::move(data); }
  /// Shows what the record says and resumes the regrowth. A field calls it for its crops.
  virtual void SetupMineral() = 0;

  // The player is in its trigger, or has left it.
  virtual void Harvest(Collider& other) = 0;
  virtual void OutHarvest(Collider& /*other*/) {}
  /// A hit of the player.
  virtual void OnHarvest(float /*damage*/) {}
  virtual void OnAIHarvest(float damage, AIWorker& worker) = 0;
  // Hooks that no kind has a use for yet.
  virtual void OnAppear() {}
  virtual int CaculateItem(float /*previousHp*/) { return 0; }

  virtual void PlayFx();
  void EnableAnimator();
  void DisableAnimator();
  /// Nothing of it is seen, or in the way, until it is set up.
  virtual void HideStages();

 protected:
  explicit Mineral(const MineralKind& mineralKind);

  /// Resumes the regrowth, or ends one that ran out while the game was closed.
  void SetupRegrowth();
  void StartCount();
  virtual void Restock() = 0;
  /// Whether growing back now would grow it onto the player.
  virtual bool IsStoodOn() const { return false; }

  /// Drops items for the player, who gets them through `AddItemPlayer` when they arrive.
  virtual void FlyItem(int valueReceive);
  virtual void AddItemPlayer(int value);
  /// Puts what fits into the bag, and reports and shows that much.
  void AddToBag(ItemType item, int value, std::string_view questId);
  /// Shows an item on its way from the worker's resource into the worker's load.
  static void FlyToWorker(AIWorker& worker);

  void ShowStage(std::size_t stage);
  void Shake();
  void PlayParticles(std::size_t first = 0);
  void PlayReStockAnim();
  void PlaySoundFx();

  const MineralKind kind;

 private:
  void OnEnable() override;
  void OnDisable() override;

  DateTime EndTime() const;
  void OnCountdownStart();
  void OnEverySecondCount(TimeSpan remaining);
  void OnCountDownEnd();
  Routine Regrow();
  void ShowBar(bool isShown, double share);

  RealtimeCountdown countdown_;
  float timetmp_ = 0;
};

/// Marks a resource that becomes harvestable when its land is opened.
struct ValidateCanHarvest : Component {
  void UnlockMineral() { Object().Get<Mineral>().isAppear = true; }
};

}  // namespace game
