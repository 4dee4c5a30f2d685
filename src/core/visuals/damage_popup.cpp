/*
 * Spawns pooled numbers that jump from a point, slow down and fade out. Creating one ends in
 * Launch, which resets what an earlier flight used up. After that the virtual FlyTxt runs each
 * frame and hands the rates of its kind to Fly, which moves, scales and finally recycles the
 * popup. Both kinds draw their order from one shared counter.
 */
#include "core/visuals/damage_popup.h"

#include "core/flow/game_manager.h"
#include "core/pool/object_pool.h"
#include "engine/base/service.h"
#include "engine/time/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace game {
namespace {

constexpr float DISAPPEAR_TIMER_MAX = 0.3f;
constexpr float kDrag = 8;
constexpr Color kPlain = Color::Hex(0xffffff);
constexpr Color kAlarming = Color::Hex(0xff2b00);
/// Units a second; the sideways part is the most, either way.
constexpr Vec2 kDamageJump{6, 9};
constexpr Vec2 kAmountJump{2, 3};

/// Puts the newest popup on top.
struct PopupOrder {
  int latest = 0;
};

}  // namespace

DamagePopup& DamagePopup::Create(Vec2 position, int damageAmount, bool isCriticalHit,
                                 bool isHitPlayer) {
  auto& popup = SpawnPooled<DamagePopup>("DamagePopup", PropContainer(), position);
  popup.Setup(damageAmount, isCriticalHit, isHitPlayer);
  return popup;
}

void DamagePopup::Setup(int damageAmount, bool isCriticalHit, bool isHitPlayer) {
  Launch(std::to_string(damageAmount), isCriticalHit || isHitPlayer ? kAlarming : kPlain,
         kDamageJump);
}

void DamagePopup::Setup(int amount) { Launch(fmt::format("+{}", amount), kPlain, kAmountJump); }

void DamagePopup::Launch(std::string text, Color color, Vec2 speed) {
  textMesh->SetText(std::move(text));
  textMesh->SetColor(color);
  textMesh->Object().FindInParents<Canvas>()->order = ++Service<PopupOrder>().latest;
  // A popup that comes back from the pool ended its last flight with alpha below zero and its
  // timer run out.
  Object().alpha = 1;
  disappearTimer_ = DISAPPEAR_TIMER_MAX;
  moveVector_ = speed * Vec2(Random::Range(-1.f, 1.f), 1);
}

void DamagePopup::FlyTxt() {
  // It grows for the first 0.15 s, by about 7 * 0.15 = 1.05, then shrinks slowly. Fading starts
  // after 0.3 s and takes 1 / 1.5, about 0.67 s.
  Fly({.growth = 7, .growsUntil = DISAPPEAR_TIMER_MAX / 2, .shrinkage = 1, .fade = 1.5f});
}

void DamagePopup::Fly(const Flight& flight) {
  SceneObject& object = Object();
  const float dt = Time::Delta();
  object.SetPosition(object.Position() + moveVector_ * dt);
  // At a steady frame time the whole way nears speed / kDrag, so an upward speed of 9 carries the
  // number about 9 / 8 = 1.125 units.
  moveVector_ -= moveVector_ * kDrag * dt;
  const float growth = disappearTimer_ > flight.growsUntil ? flight.growth : -flight.shrinkage;
  object.SetScale(object.Scale() + growth * dt);

  disappearTimer_ -= dt;
  if (disappearTimer_ >= 0) return;
  object.alpha -= flight.fade * dt;
  // The object belongs to the pool again after this, so nothing may touch it later in the frame.
  if (object.alpha < 0) Recycle(*this);
}

AmountPopup& AmountPopup::CreateAmountPopup(Vec2 position, int amountValue) {
  auto& popup = SpawnPooled<AmountPopup>("AmountPopup", PropContainer(), position);
  popup.Setup(amountValue);
  return popup;
}

void AmountPopup::FlyTxt() {
  // It grows until 0.09 s are left, so for 0.21 s and by about 0.23, then keeps that size and is
  // gone after some 0.63 s.
  Fly({.growth = 1.1f, .growsUntil = 0.09f, .shrinkage = 0, .fade = 3});
}

}  // namespace game
