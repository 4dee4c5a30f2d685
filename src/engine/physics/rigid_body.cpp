#include "engine/physics/rigid_body.h"

#include "engine/base/ref_list.h"
#include "engine/base/service.h"
#include "engine/physics/collision_world.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// An overlap that is not worth undoing.
constexpr float kSlack = 1e-4f;
constexpr int kMaxPushes = 8;
constexpr int kMaxStrides = 256;

struct Bodies : RefList<RigidBody> {};

/// A circle on its way among the solids.
class Slider {
 public:
  Slider(const RigidBody& body, const Rect& bounds)
      : body_(body),
        centre_(bounds.Centre()),
        radius_(std::min(bounds.Size().x, bounds.Size().y) / 2) {}

  /// Returns how far it has really come.
  Vec2 Slide(Vec2 move) {
    const Vec2 start = centre_;
    // Strides shorter than the radius cannot carry the centre across a line.
    const int strides = std::clamp(Truncate(2 * Length(move) / radius_), 0, kMaxStrides) + 1;
    for (int i = 0; i < strides; ++i) Stride(move / static_cast<float>(strides));
    return centre_ - start;
  }

 private:
  void Stride(Vec2 move) {
    const Vec2 from = centre_;
    centre_ += move;
    // The deepest overlap goes first, which keeps the seams of a wall from catching.
    for (int i = 0; i < kMaxPushes; ++i) {
      const Convex::Push push = DeepestPush(centre_, from);
      if (push.depth <= kSlack) return;
      centre_ += push.direction * push.depth;
    }
    const bool isWedgedDeeper =
        DeepestPush(centre_, from).depth > std::max(kSlack, DeepestPush(from, from).depth);
    if (isWedgedDeeper) centre_ = from;
  }

  Convex::Push DeepestPush(Vec2 centre, Vec2 from) const {
    Convex::Push deepest;
    const auto consider = [&](const CollisionWorld::Piece& piece) {
      if (!IsInTheWay(*piece.collider)) return;
      Convex::Push push = piece.convex.PushOut(centre, radius_);
      // A character only keeps the body from coming closer than it was.
      if (!piece.collider->IsObstacle()) push.depth -= piece.convex.PushOut(from, radius_).depth;
      if (push.depth > deepest.depth) deepest = push;
    };
    Service<CollisionWorld>().ForEachNear(Convex::Circle(centre, radius_), consider);
    return deepest;
  }

  bool IsInTheWay(const Collider& collider) const {
    if (collider.IsObstacle()) return true;
    return !collider.IsTrigger() && body_.isBlockedByCharacters &&
           collider.Object().FindInParents<RigidBody>() != &body_;
  }

  const RigidBody& body_;
  Vec2 centre_;
  float radius_;
};

}  // namespace

void RigidBody::StepAll(float seconds) {
  for (RigidBody* body : Service<Bodies>().All()) body->Step(seconds);
}

void RigidBody::OnEnable() {
  Service<Bodies>().Add(*this);
  for (const auto& component : Object().Components()) {
    auto* collider = dynamic_cast<Collider*>(component.get());
    if (collider && !collider->IsTrigger()) collider_ = collider;
  }
}

void RigidBody::OnDisable() {
  Service<Bodies>().Remove(*this);
  move_.reset();
}

void RigidBody::Step(float seconds) {
  const bool isMoveCurrent = move_ && move_->from == Position();
  Vec2 move = isMoveCurrent ? move_->to - move_->from : velocity * seconds;
  move_.reset();
  if (collider_ && collider_->IsActiveAndEnabled()) {
    move = Slider(*this, collider_->Bounds()).Slide(move);
  }
  if (move != Vec2(0)) Object().SetPosition(Position() + move);
}

}  // namespace engine
