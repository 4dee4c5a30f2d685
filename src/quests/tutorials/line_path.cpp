/*
 * Guides the player to a hint's target with a ring, an arrow and a trail. StartShowPath places
 * them and starts PathCor, which keeps the trail fitted to the player until he is near. Arrival,
 * stepping on the ring or the StopShowCor timer takes away the arrow and trail but leaves the
 * ring, which HidePoint removes along with the target.
 */
#include "quests/tutorials/line_path.h"

#include "engine/navigation/nav_grid.h"
#include "engine/physics/collider.h"
#include "engine/physics/trigger_relay.h"
#include "player/player_controller.h"
#include "player/resources/mineral.h"
#include "player/resources/mineral_big.h"
#include "quests/tutorials/guide_trail.h"
#include "quests/tutorials/tut_variants.h"

namespace game {

namespace {

constexpr float kShowSeconds = 7;
/// A tree or a gate keeps the player out of its circle, so this near counts as there.
constexpr float kArrivalDistance = 1.3f;

// The start goes in front because GuideTrail::Follow measures the walker against the first
// stretch. Without a grid the way is one straight line.
std::vector<Vec2> FindWay(Vec2 from, Vec2 to) {
  NavGrid* grid = NavGrid::Current();
  std::vector<Vec2> way = grid ? grid->FindPath(from, to) : std::vector{to};
  way.insert(way.begin(), from);
  return way;
}

}  // namespace

void LinePath::StartShowPath(const SceneObject& target) {
  const auto* detour = target.Find<GuideSpot>();
  const Vec2 goal = detour ? detour->spot->Position() : target.Position();
  isShow_ = true;
  // Keeps the hinted object itself even when the ring goes to its detour spot, so Target() still
  // tells what was hinted.
  target_ = target;
  triggerPoint->Object().SetPosition(goal);
  triggerPoint->Object().SetActive(true);
  arrow->SetActive(true);
  // A StopShowLater still pending from the last hint would otherwise cut this one short.
  stopCor_.Stop();
  RestartRoutine(showCor_, PathCor(goal));
}

void LinePath::StopShowPath() {
  isShow_ = false;
  showCor_.Stop();
  arrow->SetActive(false);
  line->Clear();
}

void LinePath::HidePoint() {
  StopShowPath();
  target_ = nullptr;
  triggerPoint->Object().SetActive(false);
}

bool LinePath::IsPointShown() const { return triggerPoint->Object().IsActive(); }

void LinePath::Update() {
  KeepMarkedInReach();
  if (!target_ || !IsPointShown()) return;
  const auto* mineral = target_->Find<Mineral>();
  if (!mineral || IsGrown(*mineral)) return;
  const Mineral* next =
      FindGrownResource(mineral->itemType, PlayerController::Instance().Position());
  // With no other grown one the ring stays where it is, and the search is repeated next frame.
  if (next && IsGrown(*next)) StartShowPath(next->Object());
}

void LinePath::KeepMarkedInReach() {
  PlayerController& player = PlayerController::Instance();
  const bool isCovered = target_ && IsPointShown() && ringCover->IsOccupied();
  MineralBig* marked = isCovered ? target_->Find<MineralBig>() : nullptr;
  if (marked) {
    player.markedInReach = *marked;
  } else if (!player.markedInReach || !player.IsWorking(*player.markedInReach)) {
    player.markedInReach = nullptr;
  }
}

Routine LinePath::PathCor(Vec2 goal) {
  const Ref<PlayerController> player = PlayerController::Instance();
  line->Clear();
  while (Distance(player->Position(), goal) > kArrivalDistance) {
    // Follow returns false for the trail just cleared, so the first pass searches for a way. Later
    // passes search only when the player has strayed or no path was found.
    if (!line->Follow(player->Position())) line->SetWay(FindWay(player->Position(), goal));
    co_await NextFrame();
  }
  // Must stay the last step, since it stops showCor_, the routine that is running here.
  StopShowPath();
}

Routine LinePath::StopShowCor() {
  co_await Seconds(kShowSeconds);
  StopShowPath();
}

void LineTriggerPoint::OnTriggerEnter(Collider& other) {
  if (!other.HasTag(PlayerController::kFigureTag)) return;
  onTrigger(other);
  LinePath::Instance().StopShowPath();
}

}  // namespace game
