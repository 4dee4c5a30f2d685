#include "quests/chest/chest.h"

#include "ads/max_ads_controller.h"
#include "core/flow/game_manager.h"
#include "core/messages/message_manager.h"
#include "core/pool/object_pool.h"
#include "core/save/data_controller.h"
#include "core/ui/panel_manager.h"
#include "core/visuals/mecanim_animation_controller.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_grid.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/button.h"
#include "home/offers/offer_panels.h"
#include "player/player_controller.h"
#include "player/props/world_drop.h"
#include "quests/quest_controller.h"
#include "world/scenery/renderer_fader.h"

namespace game {
namespace {

constexpr float kCurrencyInterval = 0.02f;
constexpr float kItemInterval = 0.1f;
constexpr float kRecycleDelay = 2;
constexpr float kSelfOpeningDelay = 5;

/// A fader's zone lies up to a unit inside what its object draws, where the player's body is
/// hidden; a chest is smaller, and as near as this to the zone its feet are behind the drawing.
constexpr float kHiddenReach = 1.2f;
/// How many times its first distance from the player a chest may land, looking for a place in view.
constexpr int kFarthestStep = 3;
/// A chest that lands as near him as this, as a claim's does, is one that he drags straight to;
/// one farther off, as in a room of the dungeon, lands where it was put.
constexpr float kAtHisFeet = 2;
/// The share of his body that has to pass what stands beside his way to a chest: he may stand
/// pressed against a wall as he starts.
constexpr float kPassingBody = 0.9f;
/// How far apart, in body radii, his way to a chest is looked at.
constexpr float kWayStep = 0.5f;

/// Whether a tall thing, such as a building, stands in front of `place` and hides a chest there.
bool IsHidden(Vec2 place) {
  const std::vector<Collider*> touched = Physics::OverlapCircle(place, kHiddenReach);
  return std::ranges::any_of(touched, [](const Collider* collider) {
    return collider->Object().Find<RendererFader>() != nullptr;
  });
}

/// Whether a body of `radius` walks from `from` to `to` in a straight line with nothing solid in
/// its way: a player sees a chest just below him and drags straight to it, and would otherwise
/// glide along the foot of a wall that he is not shown to stand behind.
bool IsStraightWalk(Vec2 from, Vec2 to, float radius) {
  const float passing = radius * kPassingBody;
  const int steps = std::max(1, Truncate(Distance(from, to) / (radius * kWayStep)) + 1);
  for (int step = 1; step <= steps; ++step) {
    const float share = static_cast<float>(step) / static_cast<float>(steps);
    if (Physics::IsBlocked(from + (to - from) * share, passing)) return false;
  }
  return true;
}

/// How much of `amount` one icon stands for.
int WorthOfIcon(double amount) {
  if (amount >= 100) return 10;
  return amount >= 30 ? 5 : 2;
}

int IconCount(double amount) { return Truncate(amount) / WorthOfIcon(amount); }

}  // namespace

Chest& Chest::Spawn(std::shared_ptr<ChestData> contents, Vec2 position) {
  Chest& chest = SpawnPooled<Chest>(kTemplate, PropContainer(), ReachablePlace(position));
  chest.chestData = std::move(contents);
  return chest;
}

Vec2 Chest::ReachablePlace(Vec2 position) {
  NavGrid* grid = NavGrid::Current();
  const PlayerController* player = PlayerController::FindInstance();
  if (!grid || !player) return position;
  const Vec2 from = player->Position();
  const Vec2 below = position - from;
  const Vec2 beside{-below.y, below.x};
  const Vec2 first = grid->NearestReachable(from, position);
  const float radius = player->walkReach.radius;
  // Below him, then beside him either way, then above him, each a step farther out in turn: the
  // first place in view, and of one at his feet, the first that he walks straight to if any.
  const bool isAtHisFeet = Length(below) <= kAtHisFeet;
  std::optional<Vec2> inView;
  for (int step = 1; step <= kFarthestStep; ++step) {
    const auto scale = static_cast<float>(step);
    for (const Vec2 way : {below, beside, -beside, -below}) {
      const Vec2 place = grid->NearestReachable(from, from + way * scale);
      if (IsHidden(place)) continue;
      if (!isAtHisFeet || IsStraightWalk(from, place, radius)) return place;
      if (!inView) inView = place;
    }
  }
  return inView.value_or(first);
}

void Chest::OnEnable() {
  isClaim = false;
  isOpening_ = false;
  isPlayerEnter = false;
  isBrought = false;
  isOffered_ = false;
  isWalkedOnto_ = false;
  if (triggerCollider) triggerCollider->SetEnabled(true);
  Subscribe(*this, {KyrMessageType::OnPlayerStop});
}

void Chest::OnDisable() { Unsubscribe(*this); }

/// It offers itself as soon as his figure covers it, whether he walks across it, stands where it
/// lands or stops on it while a window or a story holds the screen; once a stay, and not while he
/// fights, nor while he walks off one that landed under him.
void Chest::Update() {
  const PlayerController* player = PlayerController::FindInstance();
  if (!player) return;
  const QuestController* quests = QuestController::FindInstance();
  const bool isFighting = player->state == PlayerState::Attack || !player->enemies.IsEmpty();
  // A finger that has come down to walk has not always tilted the stick yet.
  const bool isSettingOff = player->state == PlayerState::Moving || PlayerController::IsStickHeld();
  const bool isWalkingOff = isSettingOff && !isWalkedOnto_;
  const bool isHeld = isFighting || isWalkingOff || player->state == PlayerState::Dead ||
                      player->isFreeze || (quests && quests->IsScreenTaken());
  if (!isOffered_ && !isHeld) CheckPlayerStop();
}

void Chest::OnTriggerEnter(Collider& other) {
  if (!other.HasTag(PlayerController::kFigureTag)) return;
  isPlayerEnter = true;
  isWalkedOnto_ = PlayerController::Of(other).state == PlayerState::Moving;
}

void Chest::OnTriggerExit(Collider& other) {
  if (!other.HasTag(PlayerController::kFigureTag)) return;
  isPlayerEnter = false;
  isOffered_ = false;
}

void Chest::CheckPlayerStop() {
  if ((!isPlayerEnter && !isBrought) || isOpening_) return;
  isOffered_ = true;
  // Left shut, it waits where it stands for him to come back to it.
  isBrought = false;
  auto& panel = OpenWindow(&PanelManager::panelChest).Get<PanelChest>();
  panel.SetupPanel(!chestData->ismultiply, Truncate(chestData->coinValue),
                   Truncate(chestData->gemValue), chestData->mulValue);
  panel.ShowQuests(chestData->quests);
  panel.OnClaim(*panel.adsClaimBtn, *this, [this] {
    PlayAnimOpenAds();
    DelayInterAfterRW();
  });
  panel.OnClaim(*panel.noadsBtn, *this, [this] { PlayAnimOpen(); });
}

void Chest::PlayAnimOpen() {
  isOpening_ = true;
  // The game or the scene may end before the animation has played out.
  Pay();
  if (anim) anim->animator->SetTrigger("Open");
  if (triggerCollider) triggerCollider->SetEnabled(false);
}

void Chest::PlayAnimOpenAds() {
  if (isOpening_ || !chestData->ismultiply) return;
  WatchAdvert(*this, "chest_ad", [this] {
    Multiply();
    PlayAnimOpen();
  });
}

void Chest::Multiply() {
  if (!std::exchange(chestData->ismultiply, false)) return;
  chestData->coinValue *= chestData->mulValue;
  chestData->gemValue *= chestData->mulValue;
  Data().SaveData();
}

void Chest::DelayInterAfterRW() { Ads().isDelayingAfterRW = true; }

void Chest::ClaimReward() {
  if (std::exchange(isClaim, true)) return;
  Pay();
  StartRoutine(CoinCor());
  StartRoutine(GemCor());
  StartRoutine(EquipmentCor());
  StartRoutine(BlueprintCor());
  StartRoutine(DelayRecycle());
}

void Chest::Pay() {
  if (std::exchange(chestData->collected, true)) return;
  const ChestData contents = *chestData;
  for (const EquipmentData& piece : contents.equipments) {
    SavedPlayer().AddNewEquipment(piece.id, piece.level, piece.tier);
  }
  for (const BlueprintData& stack : contents.blueprints) SavedPlayer().AddNewBlueprint(stack);
  Data().ChangeCoin(contents.coinValue, "chest");
  Data().ChangeGem(contents.gemValue, "chest");
}

Routine Chest::CoinCor() { return FlyCurrency("Coin", IconCount(chestData->coinValue), false); }

Routine Chest::GemCor() {
  const double gems = chestData->gemValue;
  return FlyCurrency("Gem", std::max(IconCount(gems), gems >= 1 ? 1 : 0), true);
}

Routine Chest::FlyCurrency(std::string icon, int count, bool isSound) {
  for (int i = 0; i < count; ++i) {
    FlyIcon(icon, isSound, KyrMessageType::OnCurrencyChange);
    co_await Seconds(kCurrencyInterval);
  }
}

Routine Chest::EquipmentCor() {
  const std::vector<EquipmentData> pieces = chestData->equipments;
  for (const EquipmentData& piece : pieces) {
    if (piece.GetScriptableObjEquipment()) {
      FlyIcon(piece.id, true, KyrMessageType::OnUpdateInventory);
    }
    co_await Seconds(kItemInterval);
  }
}

Routine Chest::BlueprintCor() {
  const std::vector<BlueprintData> stacks = chestData->blueprints;
  for (const BlueprintData& stack : stacks) {
    FlyIcon(std::string(NameOf(stack.blueprintType)), true, KyrMessageType::OnUpdateInventory);
    co_await Seconds(kItemInterval);
  }
}

void Chest::FlyIcon(const std::string& icon, bool isSound, KyrMessageType onArrival) {
  ItemPropPhysics::SpawnDrop(icon, Object(), isSound, {*this, [onArrival] { Send(onArrival); }});
}

Routine Chest::DelayRecycle() {
  co_await Seconds(kRecycleDelay);
  Recycle(*this);
}

Routine Chest::DelayClaim() {
  co_await Seconds(kSelfOpeningDelay);
  PlayAnimOpen();
}

Routine Chest::ExpCor() {
  const float exp = chestData->expValue;
  const auto worth = static_cast<float>(WorthOfIcon(exp));
  for (int i = 0; static_cast<float>(i) < exp / worth; ++i) {
    ItemPropPhysics::SpawnDrop("Exp", Object(), true,
                               {*this, [worth] { SavedPlayer().currentExp += worth; }});
    co_await Seconds(kItemInterval);
  }
}

}  // namespace game
