/*
 * Runs drops that scatter from where they appear and later home in on the player. Launch takes one
 * from its pool and starts its Live routine, which sets the stages of its life. Some drops fly by
 * themselves after a rest; pickups wait for their trigger, and a full bag makes them wait again. A
 * drop ends either in Arrive, which calls back, or in a plain Recycle, which does not.
 */
#include "player/props/world_drop.h"

#include "core/flow/game_manager.h"
#include "core/pool/object_pool.h"
#include "core/save/data_controller.h"
#include "engine/time/random.h"
#include "player/player_controller.h"

namespace game {

namespace {

constexpr float kScatterSeconds = 1;
constexpr float kScatterSpeed = 3;
// Times the speed of 3 over one second, a drop lands up to about 2.1 units to the side and 1.5 up
// or down.
constexpr Vec2 kPickupSpread{0.7f, 0.5f};
constexpr Vec2 kPhysicsSpread{1, 0.5f};
constexpr double kPhysicsRest = 0.5;

/// Drops arrive at the player's chest.
constexpr Vec2 kArrivalOffset{0, 1};
constexpr float kArrivalDistance = 0.1f;
constexpr double kVanishSeconds = 7;

constexpr double kTimeToMakeRoom = 4;
constexpr float kLateFlightSpeed = 15;
constexpr double kCurrencyHesitation = 0.5;

}  // namespace

void WorldDrop::Launch(std::string_view pool, std::string_view itemId, const SceneObject& spawnPos,
                       bool isSound, Callback<> onCompele) {
  WorldDrop& drop = SpawnPooled<WorldDrop>(pool, PropContainer(), spawnPos.Position());
  drop.Dress(itemId, isSound, std::move(onCompele));
  drop.StartRoutine(drop.Live());
}

// The direction is not normalized, so drops differ in how far they slide as well as where.
Routine WorldDrop::Scatter(Vec2 spread) {
  const Vec2 direction{Random::Range(-spread.x, spread.x), Random::Range(-spread.y, spread.y)};
  for (float elapsed = 0; elapsed < kScatterSeconds;) {
    Object().SetPosition(Position() + direction * kScatterSpeed * Time::Delta());
    elapsed += Time::Delta();
    co_await NextFrame();
  }
}

Routine WorldDrop::FlyToPlayer(float speed) {
  // Asked anew at each step, so the drop follows a player who moves.
  const auto goal = [] { return PlayerController::Instance().Position() + kArrivalOffset; };
  while (true) {
    // Tested after the step, so that it also catches a player who is on the move.
    Object().SetPosition(MoveTowards(Position(), goal(), speed * Time::Delta()));
    if (Distance(Position(), goal()) <= kArrivalDistance) break;
    co_await NextFrame();
  }
  Arrive();
}

void ItemPropPhysics::SpawnDrop(std::string_view item, const SceneObject& spawnPos, bool isSound,
                                Callback<> onCompele) {
  Launch("ItemPropPhysics", item, spawnPos, isSound, std::move(onCompele));
}

Routine ItemPropPhysics::Live() {
  co_await Scatter(kPhysicsSpread);
  co_await Seconds(kPhysicsRest);
  co_await FlyToPlayer(kFlightSpeed);
}

Routine PickupDrop::Live() {
  triggerObj->SetActive(false);
  // A pooled drop still has the flags of its last use, so they are reset before the trigger can
  // fire.
  isIn_ = false;
  isFlying_ = false;
  canVanish_ = true;
  co_await Scatter(kPickupSpread);
  triggerObj->SetActive(true);
  co_await Seconds(kVanishSeconds);
  // This timer keeps running while the drop flies, and the flag stops it from recycling one that
  // was picked up at the last moment.
  if (canVanish_) Recycle(*this);
}

void PickupDrop::OnTrigger(Collider& /*other*/) {
  isIn_ = true;
  if (isFlying_) return;
  StartRoutine(Bag().CheckFullBag() ? WaitAtFullBag() : Collect(kFlightSpeed));
}

Routine PickupDrop::Collect(float speed) {
  // Once on its way it arrives, however late in its time it set out.
  isFlying_ = true;
  canVanish_ = false;
  co_await FlyToPlayer(speed);
}

Routine PickupDrop::FlyOrVanish(bool canFly, float speed) {
  // During the wait the player may have left and come back with room in the bag, which has already
  // set the drop off.
  if (isFlying_) co_return;
  if (canFly && isIn_) {
    co_await Collect(speed);
  } else {
    Recycle(*this);
  }
}

void ItemPropMineral::SpawnDrop(const ItemsData& data, const SceneObject& spawnPos, bool isSound,
                                Callback<> onCompele) {
  Launch("ItemPropMineral", NameOf(data.type), spawnPos, isSound, std::move(onCompele));
}

// After 4 seconds the bag is checked again; if it is still full, or the player has left, the drop
// is lost.
Routine ItemPropMineral::WaitAtFullBag() {
  PlayerController::Instance().Say("tut_d_full");
  co_await Seconds(kTimeToMakeRoom);
  co_await FlyOrVanish(!Bag().CheckFullBag(), kLateFlightSpeed);
}

void ItemPropCurrency::SpawnDrop(std::string_view currencyType, const SceneObject& spawnPos,
                                 bool isSound, Callback<> onCompele) {
  Launch("ItemPropCurrency", currencyType, spawnPos, isSound, std::move(onCompele));
}

Routine ItemPropCurrency::WaitAtFullBag() {
  co_await Seconds(kCurrencyHesitation);
  // A full bag merely delays a coin by half a second; it is lost if the player has left by then.
  co_await FlyOrVanish(true, kFlightSpeed);
}

}  // namespace game
