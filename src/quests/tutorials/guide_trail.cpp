#include "quests/tutorials/guide_trail.h"

#include <algorithm>

#include "core/ui/hud_cover.h"
#include "engine/render/painter.h"

namespace game {

namespace {

/// A new way costs a search of the grid, so the old one serves for as long as it is this near.
constexpr float kStrayDistance = 1;
constexpr float kDotSpacing = 0.7f;
constexpr float kDotSpeed = 1.2f;
/// The dots grow and shrink over this length at the two ends, and leave as much free.
constexpr float kEndLength = 0.55f;

Vec2 NearestOnStretch(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 stretch = to - from;
  const Vec2 offset = point - from;
  const float along = Dot(offset, stretch);
  return Lerp(from, to, Clamp01(along / SqrLength(stretch)));
}

}  // namespace

bool GuideTrail::Follow(Vec2 walker) {
  if (way_.size() < 2) return false;
  if (way_.size() > 2 && Distance(walker, way_[1]) < kStrayDistance) way_.erase(way_.begin());
  way_[0] = NearestOnStretch(walker, way_[0], way_[1]);
  return Distance(walker, way_[0]) <= kStrayDistance;
}

std::vector<GuideTrail::Dot> GuideTrail::Dots() const {
  std::vector<Dot> dots;
  if (way_.size() < 2) return dots;
  float total = 0;
  for (std::size_t i = 1; i < way_.size(); ++i) total += Distance(way_[i - 1], way_[i]);
  // No dot lies on a pad or a ring that the way crosses, where the trail looked to end. Those of
  // the goal, and the one that the player stands on, keep theirs.
  std::vector<Rect> marks = GroundMark::ShownOnGround();
  std::erase_if(marks, [this](const Rect& mark) {
    return mark.Contains(way_.front()) || mark.Contains(way_.back());
  });
  const auto isOnAMark = [&marks](Vec2 place) {
    return std::ranges::any_of(marks, [place](const Rect& mark) { return mark.Contains(place); });
  };

  // Counted from the goal, the dots keep their pace whatever the player does.
  const auto marched = static_cast<float>(std::fmod(Time::Elapsed() * kDotSpeed, kDotSpacing));
  float dot = kDotSpacing - marched;
  float passed = 0;
  for (std::size_t i = way_.size(); i-- > 1;) {
    const float length = Distance(way_[i], way_[i - 1]);
    for (; dot < passed + length; dot += kDotSpacing) {
      const Vec2 place = Lerp(way_[i], way_[i - 1], (dot - passed) / length);
      if (isOnAMark(place)) continue;
      dots.push_back({place, Clamp01(std::min(dot, total - dot) / kEndLength - 1)});
    }
    passed += length;
  }
  return dots;
}

void GuideTrail::Draw(Painter& painter) {
  for (const Dot& dot : Dots()) {
    painter.DrawSprite(dot_, Affine::From(dot.place, 0, Vec2(dot.size / kArtPixelsPerUnit)));
  }
}

}  // namespace game
