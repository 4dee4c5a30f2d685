/*
 * Pairs of touching colliders are remembered from step to step, and their two sides are sent
 * enter, stay and exit hooks from that record. `Step` first brings the record up to date with what
 * has changed and only then delivers. A contact that ends is just marked, and erased when the next
 * `Step` begins, so the list keeps its shape while hooks run.
 */
#include "engine/physics/contacts.h"

#include "engine/base/service.h"
#include "engine/physics/collision_world.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

void Send(TriggerPhase phase, const Ref<Collider>& to, const Ref<Collider>& other) {
  if (to && other) to->Object().SendTrigger(phase, *other);
}

TriggerPhase EnterOrStay(bool& hasEntered) {
  return std::exchange(hasEntered, true) ? TriggerPhase::Stay : TriggerPhase::Enter;
}

}  // namespace

void Contacts::Step() {
  std::erase_if(contacts_, [](const Contact& old) { return old.isOver || !old.a || !old.b; });
  for (const Ref<Collider>& collider : Service<CollisionWorld>().TakeChanged()) {
    if (collider) Refresh(*collider);
  }
  for (Contact& contact : contacts_) {
    if (!contact.isTouching) End(contact);
  }
  for (Contact& contact : contacts_) Continue(contact);
}

void Contacts::EndAllOf(const Collider& collider) {
  for (Contact& contact : contacts_) {
    if (contact.Involves(collider)) End(contact);
  }
}

void Contacts::Refresh(Collider& collider) {
  collider.needsSensing_ = false;
  const auto isOfInterest = [&collider](const Collider& other) {
    return (collider.IsTrigger() || other.IsTrigger()) && &collider.Object() != &other.Object() &&
           (collider.Senses(other) || other.Senses(collider));
  };
  CollisionWorld& world = Service<CollisionWorld>();
  std::vector<Collider*> touched;
  world.CollectTouching(collider, touched, isOfInterest);
  for (Contact& contact : contacts_) {
    if (!contact.Involves(collider)) continue;
    const Collider* other = (contact.a == &collider ? contact.b : contact.a).Get();
    // `std::erase` tells whether the pair still touches and strikes it out: with B known and {B,
    // C} touched, only C is left to become a new contact.
    contact.isTouching = std::erase(touched, other) > 0;
  }
  for (Collider* other : touched) contacts_.push_back({collider, other});
}

void Contacts::Continue(Contact& contact) {
  // Asked anew for the second side, because the first hook may end the contact.
  if (!contact.isOver) Send(EnterOrStay(contact.hasEnteredA), contact.a, contact.b);
  if (!contact.isOver) Send(EnterOrStay(contact.hasEnteredB), contact.b, contact.a);
}

void Contacts::End(Contact& contact) {
  // Marked before the hooks go out, so one that ends the contact again sends no second exit.
  if (std::exchange(contact.isOver, true)) return;
  if (contact.hasEnteredA) Send(TriggerPhase::Exit, contact.a, contact.b);
  if (contact.hasEnteredB) Send(TriggerPhase::Exit, contact.b, contact.a);
}

}  // namespace engine
