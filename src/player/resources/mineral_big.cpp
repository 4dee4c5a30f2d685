/*
 * Turns hits into lost hit points, visible stages and items. A hit lowers hp, starts a routine
 * that hands out the earned items over several frames, shows the new stage and ends in AfterHit.
 * Reaching zero starts the regrowth, and Restock resets the hit points and both item counters
 * together. Because routines of quick successive hits can overlap, the number of items still due
 * is worked out again after each wait.
 */
#include "player/resources/mineral_big.h"

#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/visuals/sprite_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "player/boosts/harvest_boost_controller.h"
#include "player/character_skin_controller.h"
#include "player/player_controller.h"
#include "quests/gifts/first_gifts.h"
#include "world/workers/ai_worker.h"

namespace game {

namespace {

constexpr double kDropInterval = 0.02;
constexpr double kWorkerIconInterval = 0.1;
/// The tool is checked in every frame, but its bubble needs renewing only now and then.
constexpr double kHintInterval = 0.25;

const PlayerTool& RecordOf(Tool tool) {
  const PlayerData& saved = SavedPlayer();
  switch (tool) {
    case Tool::Pickaxe: return saved.pickaxe;
    case Tool::Axe: return saved.axe;
    case Tool::Scythe: return saved.scythe;
    case Tool::Shovel: return saved.shovel;
    default: return saved.hand;
  }
}

std::string_view IconOf(Tool tool) { return tool == Tool::Pickaxe ? "PickAxe" : NameOf(tool); }

bool IsBoosted(const SceneObject& player, Tool tool) {
  if (tool == Tool::Pickaxe) return player.Get<BoostPickaxeController>().isCounting;
  if (tool == Tool::Axe) return player.Get<BoostAxeController>().isCounting;
  return player.Get<BoostsCytheController>().isCounting;
}

void Wield(Tool tool) {
  const SceneObject& player = PlayerController::Instance().Object();
  const char* skin = IsBoosted(player, tool) ? CharacterSkinController::kGoldenTools
                                             : CharacterSkinController::kPlainTools;
  std::string& held = player.Get<CharacterSkinController>().toolSkin;
  // CheckTool may run in every frame, so the message goes out only when the skin really changes.
  if (held == skin) return;
  held = skin;
  Send(KyrMessageType::OnUpdateCharacterSkin);
}

}  // namespace

void MineralBig::Init(std::shared_ptr<MineralData> data) {
  Mineral::Init(std::move(data));
  SetupMineral();
}

void MineralBig::SetupMineral() {
  SetupRegrowth();
  Show(StageByLimits());
}

void MineralBig::Harvest(Collider& other) {
  PlayerController::Of(other).listMineralBig.Add(*this);
  EnableAnimator();
}

void MineralBig::OutHarvest(Collider& other) {
  PlayerController::Of(other).listMineralBig.Remove(*this);
  DisableAnimator();
}

bool MineralBig::HasToolAtHand() const { return RecordOf(tool).isUnlock; }

bool MineralBig::CheckTool() {
  const bool isUnlocked = RecordOf(tool).isUnlock;
  if (tool == Tool::Hand) return isUnlocked;
  if (isUnlocked) {
    Wield(tool);
  } else {
    ShowLockedTool();
  }
  return isUnlocked;
}

void MineralBig::ShowLockedTool() {
  if (Time::Elapsed() < nextHintTime_) return;
  nextHintTime_ = Time::Elapsed() + kHintInterval;
  PlayerController& player = PlayerController::Instance();
  const auto show = [&player](const Sprite* icon) {
    if (icon) player.ShowBubble(*icon);
  };
  SpriteController::GetIconSpriteByAddress(IconOf(tool), {player, show});
}

// A hit on an empty resource deals nothing but still reaches AfterHit, so overrides must expect
// that.
void MineralBig::OnHarvest(float /*damage*/) {
  if (IsStanding()) {
    const float damage = RecordOf(tool).GetDamage();
    mineralData->hp -= damage;
    StartRoutine(TakeItem(damage));
    ShowDamage(StageByLimits());
    // The gift is looked up only on the hit that brings the resource down.
    auto* gift = IsStanding() ? nullptr : Object().Find<CheckEventShowFirstGoldenAxe>();
    if (gift) gift->CheckEvent();
  }
  AfterHit(true);
}

void MineralBig::OnAIHarvest(float damage, AIWorker& worker) {
  mineralData->hp -= damage;
  StartRoutine(TakeItemAI(damage, worker));
  // Unlike a player's hit, this one ignores hpStage and hpStage2 and takes the stages from maxHp.
  ShowDamage(StageByThirds());
  AfterHit(false);
}

void MineralBig::AfterHit(bool /*isByPlayer*/) {
  PlaySoundFx();
  // Saving comes after ShowDamage in both hit methods, so the record already holds the lowered hp
  // and, for an emptying hit, the new regrowth stamp.
  Data().SaveData();
  PlayFx();
}

void MineralBig::Restock() {
  mineralData->hp = maxHp;
  // Damage or items carried over would give the new growth a wrong yield.
  damageTaken_ = 0;
  valueTaken_ = 0;
  Show(kFull);
  Send(KyrMessageType::OnMineralRestore);
}

bool MineralBig::IsStoodOn() const {
  if (!obstacle) return false;
  const Rect footprint = obstacle->Get<Collider>().Bounds();
  // The circle's radius is half the obstacle's width. A resource without an obstacle never waits
  // for the player.
  return !Physics::OverlapCircle(footprint.Centre(), footprint.Size().x / 2, PlayerController::kTag)
              .empty();
}

// Converts damage into whole items and keeps the rest for later hits. With maxHp 10 and maxValue 5
// an item costs 2 damage: a hit of 5 earns 2 items and leaves 1, and a following hit of 3 makes
// that 4, which earns 2 more. The batch is final once it covers all items not yet booked.
MineralBig::Batch MineralBig::Earn(float damage) {
  damageTaken_ += damage;
  const float unit = maxHp / static_cast<float>(maxValue);
  if (damageTaken_ < unit) return {};
  const int items = Truncate(damageTaken_ / unit);
  damageTaken_ -= unit * static_cast<float>(items);
  return {items, items >= maxValue - valueTaken_};
}

int MineralBig::SizeOf(const Batch& batch) const {
  return batch.isFinal ? std::max(maxValue - valueTaken_, 0) : batch.size;
}

void MineralBig::Book(const Batch& batch) {
  valueTaken_ = batch.isFinal ? maxValue : valueTaken_ + batch.size;
}

Routine MineralBig::TakeItem(float damage) {
  const Batch batch = Earn(damage);
  int extras = 0;
  // SizeOf is asked again on each pass. If a final batch starts with 5 items unbooked and an
  // earlier batch of 2 is booked meanwhile, it stops at 3.
  for (int flown = 0; flown < SizeOf(batch);) {
    co_await Seconds(kDropInterval);
    FlyItem(1);
    ++flown;
    // True only at the last drop of a final batch, and only if this hit has dropped no extra yet.
    const bool isOwed = batch.isFinal && flown >= SizeOf(batch) && extras == 0;
    if (DropExtra(isOwed)) ++extras;
  }
  Book(batch);
}

Routine MineralBig::TakeItemAI(float damage, Ref<AIWorker> worker) {
  const Batch batch = Earn(damage);
  if (batch.size == 0) co_return;
  // The load is credited at once; the flights below are only for show, so a worker that disappears
  // during a wait merely ends them.
  worker->AddItem(SizeOf(batch));
  for (int flown = 0; flown < SizeOf(batch); ++flown) {
    co_await Seconds(kWorkerIconInterval);
    if (worker) FlyToWorker(*worker);
  }
  Book(batch);
}

// The lower limit is tested before the upper one. With limits 6 and 3, hp 7 is full, 6 damaged, 3
// heavily damaged and 0 empty.
MineralBig::Stage MineralBig::StageFor(float damagedAt, float heavilyDamagedAt) const {
  if (!IsStanding()) return kEmpty;
  if (mineralData->hp <= heavilyDamagedAt) return kHeavilyDamaged;
  return mineralData->hp <= damagedAt ? kDamaged : kFull;
}

void MineralBig::ShowDamage(Stage stage) {
  if (stage != kFull) Show(stage);
  // Further hits on an empty resource may get here again; StartCount ignores them while it is
  // counting.
  if (stage == kEmpty) CountOnEmpty();
}

void MineralBig::HideStages() {
  Mineral::HideStages();
  SetActive(obstacle, false);
}

void MineralBig::Show(Stage stage) {
  ShowStage(stage);
  SetActive(obstacle, stage != kEmpty);
}

}  // namespace game
