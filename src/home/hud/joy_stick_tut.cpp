#include "home/hud/joy_stick_tut.h"

#include <array>
#include <cmath>
#include <limits>

#include "core/flow/game_manager.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/ui/hud_cover.h"
#include "core/ui/panel_manager.h"
#include "core/visuals/mecanim_animation_controller.h"
#include "engine/animation/skeleton.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "engine/ui/label.h"
#include "player/player_controller.h"
#include "player/resources/mineral.h"
#include "world/world_controller.h"

namespace game {
namespace {

constexpr float kSqrDeadZone = 0.01f;
/// Until the quest at this position is complete, the story decides when the hint shows.
constexpr std::size_t kLastGuidedQuest = 1;
/// Seconds of walking after which the player plainly knows how: the hint no longer shows when he
/// stands idle, which he does after every quest while he reads and claims it.
constexpr float kEnoughWalking = 30;
/// Where the seconds walked are kept between runs: one who has learnt to walk has not forgotten it
/// when he comes back to the game.
constexpr std::string_view kWalkedKey = "walkedSeconds";
/// Pixels kept between the hint's base and the player: the swinging hand reaches below the base
/// by less.
constexpr float kPlayerClearance = 48;
/// Canvas units by which the swinging hand reaches out of the base, to the right and down.
constexpr Vec2 kHandReach{70, 90};
/// Pixels kept between the hint and the sides of the screen, and what it leaves in view.
constexpr float kScreenMargin = 8;
/// Canvas units below its resting place at which the hint may stand, down to just over the bottom
/// buttons.
constexpr std::array kSinks{-70.f, -140.f, -210.f};
/// Canvas units between the rows that it tries up the screen.
constexpr float kRowStep = 125;
/// The steps aside from the middle that it tries on each row, in shares of the farthest that
/// keeps it on the screen.
constexpr std::array kSidesteps{0.f, -0.5f, 0.5f, -1.f, 1.f};

bool IsPlayerAtALoss() {
  const QuestData* quest = SavedPlayer().QuestAt(kLastGuidedQuest);
  return quest && quest->isComplete && !PanelManager::Instance().IsWindowOpen() &&
         GameManager::Instance().player->state == PlayerState::Idle;
}

Rect OnScreen(const Rect& world) { return Camera::WorldToScreen().Apply(world); }

Rect Moved(const Rect& rect, Vec2 shift) { return {rect.min + shift, rect.max + shift}; }

/// The rectangle on the screen in which the player is drawn, at rest.
Rect DrawnPlayer(const PlayerController& player) {
  const Skeleton& body = *player.anim->skeleton;
  return OnScreen(body.Object().World().Apply(body.RestBounds()));
}

/// The rectangle on the screen of the hint's base and the words of its label, which stand still
/// while the handle swings, and of the hand's reach out of the base.
Rect DrawnHint(SceneObject& hint) {
  const Affine toScreen = hint.FindInParents<Canvas>()->ToScreen();
  const Rect base = toScreen.Apply(RectTransform::Of(hint).WorldRect());
  SceneObject& words = hint.Child("label");
  const RectTransform& frame = RectTransform::Of(words);
  const Rect box = toScreen.Apply(frame.WorldRect());
  const float perUnit = box.Size().x / frame.Size().x;
  const Rect label = Rect::Around(box.Centre(), words.Get<Label>().TextSize() * perUnit);
  const Vec2 hand = Vec2{base.max.x, base.min.y} + Vec2{kHandReach.x, -kHandReach.y} * perUnit;
  return base.Including(label.min).Including(label.max).Including(hand);
}

/// What the hint would hide on the screen: the HUD, the cards of the world, the pads and rings,
/// and the resources.
std::vector<Rect> KeptClear() {
  std::vector<Rect> kept = GroundMark::Shown();
  if (const HudCover* cover = HudCover::FindInstance()) {
    const std::vector<Rect> parts = cover->Parts();
    kept.insert(kept.end(), parts.begin(), parts.end());
  }
  for (const WorldCard& card : ShownWorldCards()) kept.push_back(card.pixels);
  const Rect screen{{0, 0}, Screen::Size()};
  for (Mineral* mineral : World().minerals.All()) {
    if (!mineral->Object().IsActive()) continue;
    for (SpriteRenderer* sprite : mineral->Object().FindAll<SpriteRenderer>()) {
      const std::optional<Rect> bounds = sprite->LocalBounds();
      if (!bounds || !sprite->IsEnabled() || !sprite->Object().IsActive()) continue;
      const Rect drawn = OnScreen(sprite->Object().World().Apply(*bounds));
      if (drawn.Overlaps(screen)) kept.push_back(drawn);
    }
  }
  return kept;
}

float OverlapArea(const Rect& a, const Rect& b) {
  const Vec2 low{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)};
  const Vec2 high{std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)};
  return std::max(0.f, high.x - low.x) * std::max(0.f, high.y - low.y);
}

}  // namespace

void JoyStickTut::OnEnable() {
  Subscribe(*this, {KyrMessageType::OnShowTutJoystick});
  walkedSeconds_ = Preferences::GetFloat(kWalkedKey);
}

void JoyStickTut::OnDisable() {
  Unsubscribe(*this);
  Preferences::SetFloat(kWalkedKey, walkedSeconds_);
}

void JoyStickTut::Update() {
  if (KeepOffWindows()) return;
  if (SqrLength(GameManager::Instance().JoyStickPanel->joystick->Direction()) > kSqrDeadZone) {
    tutAnim->SetActive(false);
    timetmp_ = 0;
    walkedSeconds_ += Time::Delta();
  } else if (timetmp_ <= timeCount) {
    timetmp_ += Time::Delta();
  } else {
    if (walkedSeconds_ < kEnoughWalking && IsPlayerAtALoss()) tutAnim->SetActive(true);
    timetmp_ = 0;
  }
}

bool JoyStickTut::KeepOffWindows() {
  const bool isWindowOpen = PanelManager::Instance().IsWindowOpen();
  if (isWindowOpen && tutAnim->IsActive()) {
    tutAnim->SetActive(false);
    isHiddenByWindow_ = true;
  } else if (!isWindowOpen && std::exchange(isHiddenByWindow_, false)) {
    tutAnim->SetActive(true);
  }
  return isWindowOpen;
}

void JoyStickTut::LateUpdate() {
  if (tutAnim && tutAnim->IsActive()) {
    KeepClearOfWhatMatters();
  } else {
    spot_ = 0;
    isPlaced_ = false;
  }
}

std::vector<Vec2> JoyStickTut::Spots(const Rect& resting) const {
  const float perUnit = Object().Get<CanvasScaler>().ScaleFactor();
  const float leftmost = (resting.min.x - kScreenMargin) / perUnit;
  const float rightmost = (Screen::Size().x - kScreenMargin - resting.max.x) / perUnit;
  std::vector<float> rows{0};
  rows.insert(rows.end(), kSinks.begin(), kSinks.end());
  const float height = Screen::Size().y / perUnit;
  for (float row = kRowStep; row < height; row += kRowStep) rows.push_back(row);
  std::vector<Vec2> spots;
  for (const float row : rows) {
    for (const float share : kSidesteps) {
      spots.emplace_back(share * (share < 0 ? leftmost : rightmost), row);
    }
  }
  return spots;
}

void JoyStickTut::KeepClearOfWhatMatters() {
  RectTransform::Of(*tutAnim).Place(restingPlace);
  const PlayerController* player = GameManager::Instance().player.Get();
  if (!player || !player->anim || !player->anim->skeleton) return;
  const Rect body = DrawnPlayer(*player).Grown(kPlayerClearance);
  const Rect screen{{0, 0}, Screen::Size()};
  const std::vector<Rect> kept = KeptClear();
  const Rect resting = DrawnHint(*tutAnim);
  const float perUnit = Object().Get<CanvasScaler>().ScaleFactor();
  const std::vector<Vec2> spots = Spots(resting);
  // What a spot hides; a spot that hides the player or leaves the screen is never taken.
  const auto hidden = [&](std::size_t spot) {
    const Rect hint = Moved(resting, spots[spot] * perUnit);
    const bool isOnScreen = hint.min.x >= 0 && hint.min.y >= 0 && hint.max.x <= screen.max.x &&
                            hint.max.y <= screen.max.y;
    if (!isOnScreen || hint.Overlaps(body)) return std::numeric_limits<float>::infinity();
    float area = 0;
    for (const Rect& part : kept) area += OverlapArea(hint.Grown(kScreenMargin), part);
    return area;
  };
  // It stays where it hides nothing, and otherwise takes the first spot that hides nothing or,
  // where there is none, stays where it stood unless that hides the player. A hint that has just
  // shown takes the spot that hides least.
  const float here = isPlaced_ ? hidden(spot_) : std::numeric_limits<float>::infinity();
  if (here > 0) {
    std::size_t best = spot_;
    float least = here;
    for (std::size_t spot = 0; spot < spots.size() && least > 0; ++spot) {
      const float area = hidden(spot);
      const bool isBetter = area == 0 || ((!isPlaced_ || std::isinf(here)) && area < least);
      if (isBetter) {
        best = spot;
        least = area;
      }
    }
    spot_ = best;
  }
  isPlaced_ = true;
  tutAnim->SetPosition(tutAnim->Position() + spots[spot_] * perUnit);
}

}  // namespace game
