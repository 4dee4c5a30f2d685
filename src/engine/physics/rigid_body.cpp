#include "engine/physics/rigid_body.h"

#include <array>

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
/// A body that runs into something head-on still glides along it at this share of its speed:
/// the sine of the least angle at which it meets what it touches.
constexpr float kLeastGlide = 0.5f;
/// The cosine of the angle by which the stick may waver while the body keeps gliding one way.
constexpr float kSameHeading = 0.966f;
/// How far along a shore or a fence that it meets head-on the body looks for its end, in radii: the
/// post at the end of a bridge's rail, the corner of a bank.
constexpr float kLineEndReach = 3;
/// Meeting a line at more than this share of its speed, as the sine of the angle, it slides along
/// the line as it is.
constexpr float kLineHeadOn = 0.2f;
/// How far along what it meets head-on the body looks for the nearer way past, in radii: farther
/// than a tree or a rock reaches to either side of where it is met.
constexpr int kWayPastReach = 8;
/// The sine of the angle from head-on below which the stick is taken to point straight at what
/// the body meets.
constexpr float kNearlyStraightAt = 0.25f;
/// The share of its move that the body makes where it has got past.
constexpr float kWayPast = 0.9f;
/// What is at least this long along the way the body meets it, in radii, is a wall: the foot of a
/// building, a long fence.
constexpr float kWallLength = 6;
/// The sine of the angle from head-on below which a body that meets a wall goes round its nearer
/// end, even where the stick leans towards the farther: from behind a building, the stick points
/// at the pads below the middle of its front.
constexpr float kTowardsAPad = 0.8f;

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

  /// The way out of the solid that stood most squarely in its way in its last stride; zero when
  /// none did. Lines, which are shores and fences, count for none.
  Vec2 Normal() const { return normal_; }
  /// The same for the lines alone.
  Vec2 LineNormal() const { return lineNormal_; }
  /// What `Normal()` leads out of.
  const Collider* Met() const { return met_; }
  float Radius() const { return radius_; }

 private:
  void Stride(Vec2 move) {
    const Vec2 from = centre_;
    centre_ += move;
    normal_ = {0, 0};
    lineNormal_ = {0, 0};
    met_ = nullptr;
    // The deepest overlap goes first, which keeps the seams of a wall from catching.
    for (int i = 0; i < kMaxPushes; ++i) {
      const Contact contact = Deepest(centre_, from);
      const Convex::Push& push = contact.push;
      if (push.depth <= kSlack) return;
      Vec2& kept = contact.isLine ? lineNormal_ : normal_;
      if (Dot(push.direction, move) < Dot(kept, move)) {
        kept = push.direction;
        if (!contact.isLine) met_ = contact.collider;
      }
      centre_ += push.direction * push.depth;
    }
    const bool isWedgedDeeper =
        Deepest(centre_, from).push.depth > std::max(kSlack, Deepest(from, from).push.depth);
    if (isWedgedDeeper) centre_ = from;
  }

  struct Contact {
    Convex::Push push;
    bool isLine = false;
    const Collider* collider = nullptr;
  };

  Contact Deepest(Vec2 centre, Vec2 from) const {
    Contact deepest;
    const auto consider = [&](const CollisionWorld::Piece& piece) {
      if (!IsInTheWay(*piece.collider)) return;
      Convex::Push push = piece.convex.PushOut(centre, radius_);
      // A character only keeps the body from coming closer than it was.
      if (!piece.collider->IsObstacle()) push.depth -= piece.convex.PushOut(from, radius_).depth;
      if (push.depth <= deepest.push.depth) return;
      deepest = {push, piece.collider->GetShape().kind == Shape::Kind::Chain, piece.collider};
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
  Vec2 normal_{0, 0};
  Vec2 lineNormal_{0, 0};
  const Collider* met_ = nullptr;
};

/// Where a move that meets a shore or a fence head-on takes `body`, which `straight` has slid to
/// `slid`: a long shore stops it, but where the line ends near by, it steps along to the end, to
/// the side that the stick leans to first, and goes on the way that the stick points from there.
Vec2 RoundLineEnd(const RigidBody& body, const Rect& bounds, Vec2 move, Vec2 slid,
                  const Slider& straight) {
  const float length = Length(move);
  const Vec2 normal = straight.LineNormal();
  if (normal == Vec2(0, 0) || Length(slid) >= kLineHeadOn * length) return slid;
  const Vec2 along{-normal.y, normal.x};
  const float lean = Dot(move, along) >= 0 ? 1.f : -1.f;
  const float reach = kLineEndReach * straight.Radius();
  for (const float side : {lean, -lean}) {
    Slider probe(body, bounds);
    const Vec2 stepped = probe.Slide(along * side * reach);
    if (Length(stepped) < reach / 2 || Length(probe.Slide(move)) < kLeastGlide * length) continue;
    return Slider(body, bounds).Slide(along * side * length);
  }
  return slid;
}

/// The side, along `along`, on which `move` gets past what it has met the sooner: the first from
/// which it goes on freely once the body has stepped along that way, `first` on a tie; none when
/// neither side has a way past within reach.
std::optional<float> NearerWayPast(const RigidBody& body, const Rect& bounds, Vec2 move, Vec2 along,
                                   float first) {
  const float length = Length(move);
  std::array<Slider, 2> probes{Slider(body, bounds), Slider(body, bounds)};
  const std::array<float, 2> sides{first, -first};
  std::array<bool, 2> isShut{false, false};
  const float stride = probes[0].Radius();
  for (int step = 0; step < kWayPastReach; ++step) {
    for (std::size_t i = 0; i < sides.size(); ++i) {
      if (isShut[i]) continue;
      isShut[i] = Length(probes[i].Slide(along * sides[i] * stride)) < stride / 2;
      Slider ahead = probes[i];
      if (!isShut[i] && Length(ahead.Slide(move)) >= kWayPast * length) return sides[i];
    }
  }
  return std::nullopt;
}

/// The side, along `along`, of the end of `wall` that is nearer to `centre`, across `heading`: the
/// side of the line that the body takes on which the middle of the wall does not lie. A player
/// who drags from behind a building at a pad below it means to go round its nearer end.
float NearerEnd(const Collider& wall, Vec2 centre, Vec2 heading, Vec2 along) {
  const Vec2 across{-heading.y, heading.x};
  const float side = Dot(centre - wall.Bounds().Centre(), across) < 0 ? -1.f : 1.f;
  return Dot(across * side, along) < 0 ? -1.f : 1.f;
}

/// Whether `met` is long along `along`, for a body of `radius`.
bool IsWall(const Collider* met, Vec2 along, float radius) {
  if (!met) return false;
  const Vec2 size = met->Bounds().Size();
  return std::abs(along.x) * size.x + std::abs(along.y) * size.y >= kWallLength * radius;
}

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
  if (collider_ && collider_->IsActiveAndEnabled()) move = Glide(move);
  if (move != Vec2(0)) Object().SetPosition(Position() + move);
}

Vec2 RigidBody::Glide(Vec2 move) {
  const Rect bounds = collider_->Bounds();
  Slider straight(*this, bounds);
  const Vec2 slid = straight.Slide(move);
  const Vec2 normal = straight.Normal();
  const float length = Length(move);
  const Vec2 heading = Normalized(move);
  const bool keepsGliding =
      std::exchange(isGliding_, false) && Dot(heading, glideHeading_) > kSameHeading;
  if (!keepsGliding) shutSides_.clear();
  if (normal == Vec2(0, 0)) return RoundLineEnd(*this, bounds, move, slid, straight);

  // Round what it meets, it turns just enough to meet it at the least angle: to the side that the
  // stick leans to when it first meets it, or, met nearly head-on, to the nearer way past, and
  // where that side is shut, to the other. While the stick keeps its heading, so does the body
  // keep its side, which takes it out of a nook, as between a rock and a shore, where sliding
  // would carry it back in; once both sides have been found shut, it stays where it is.
  const Vec2 along{-normal.y, normal.x};
  const float lean = Dot(move, along);
  const bool slidesWell = Length(slid) >= kLeastGlide * length;
  if (!keepsGliding) {
    if (std::abs(lean) > kSlack * length) glideSide_ = lean > 0 ? 1.f : -1.f;
    // Met from behind, along a wall, the way past is round its nearer end, whichever way the
    // stick leans; anything shorter, or met from elsewhere, the body gets round as the stick
    // leans.
    const bool isBehindAWall = normal.y > 0 && IsWall(straight.Met(), along, straight.Radius());
    std::optional<float> nearer;
    if (isBehindAWall && std::abs(lean) < kTowardsAPad * length) {
      nearer = NearerEnd(*straight.Met(), bounds.Centre(), heading, along);
    } else if (std::abs(lean) < kNearlyStraightAt * length) {
      nearer = NearerWayPast(*this, bounds, move, along, glideSide_);
    }
    if (slidesWell && (!nearer || *nearer == glideSide_)) {
      // Sliding the way it is to go past, it keeps to that way over the corners of what it meets,
      // where the nearer way, looked for anew, could turn it back.
      if (nearer || lean * glideSide_ > 0) {
        isGliding_ = true;
        glideHeading_ = heading;
      }
      return slid;
    }
    if (nearer) glideSide_ = *nearer;
  } else if (slidesWell && lean * glideSide_ > 0) {
    isGliding_ = true;
    return slid;
  }
  isGliding_ = true;
  glideHeading_ = heading;
  const float across = std::sqrt(1 - kLeastGlide * kLeastGlide);
  for (const float side : {glideSide_, -glideSide_}) {
    if (std::count(shutSides_.begin(), shutSides_.end(), side)) continue;
    const Vec2 turned = (-normal * across + along * side * kLeastGlide) * length;
    const Vec2 glided = Slider(*this, bounds).Slide(turned);
    // Less than half the least glide is a side that is shut.
    if (Length(glided) < kLeastGlide * length / 2) {
      shutSides_.push_back(side);
      continue;
    }
    glideSide_ = side;
    return glided;
  }
  return slid;
}

}  // namespace engine
