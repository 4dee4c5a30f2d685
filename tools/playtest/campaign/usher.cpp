/*
 * Brings the game back to a state in which the player can act. `ClearScreen` repeats `Attend`
 * while a window, an advert, a moving camera, a frozen or dead player or a loading level is in the
 * way. Each round taps at most one known button, after the pause a player would need to read. If
 * the session's patience runs out, it throws and names the window that is left.
 */
#include "playtest/campaign/usher.h"

#include "ads/max_ads_controller.h"
#include "core/camera/camera_controller.h"
#include "core/ui/panel_manager.h"
#include "player/player_controller.h"
#include "playtest/sight.h"

namespace playtest {
namespace {

struct Response {
  const char* button;
  /// The seconds that a player looks before tapping it.
  double delay;
};

/// The first of these that is in reach gets the tap.
constexpr Response kResponses[] = {
    {"story_page", 3}, {"tut_button", 0.5}, {"PanelChest/claim", 0.8}, {"close", 0.4}};
constexpr double kGlanceSeconds = 0.2;

const SceneObject* TopWindow() {
  const PanelManager& panels = PanelManager::Instance();
  const SceneObject* top = nullptr;
  for (const Ref<SceneObject>& container : {panels.panelContainer, panels.tutPanelContainer}) {
    for (const auto& window : container->Children()) {
      // The last active window wins, and tutorial panels are looked through after the ordinary
      // ones.
      if (window->IsActive()) top = window.get();
    }
  }
  return top;
}

const SceneObject* FindInReach(std::string_view name) {
  for (const SceneObject* object : FindObjects(name)) {
    if (CanTap(*object)) return object;
  }
  return nullptr;
}

}  // namespace

bool Usher::IsNeeded() {
  // Must come first, since the checks below need the objects of a loaded level.
  if (!Session::IsLevelReady()) return true;
  const PlayerController& player = PlayerController::Instance();
  return TopWindow() || Ads().IsShowingAdvert() || CameraController::Instance().IsCamMoving() ||
         player.isFreeze || player.state == PlayerState::Dead;
}

void Usher::ClearScreen() {
  // One deadline covers the whole series of obstacles, not each of them.
  const double deadline = session_.PlayedSeconds() + Session::kPatience;
  while (IsNeeded()) {
    if (session_.PlayedSeconds() > deadline) {
      const SceneObject* window = Session::IsLevelReady() ? TopWindow() : nullptr;
      throw Stuck(window ? "cannot get rid of " + window->name : "the player is never let go");
    }
    Attend();
  }
}

void Usher::Attend() {
  finger_.Lift();
  for (const auto& [button, delay] : kResponses) {
    if (!Session::IsLevelReady() || !FindInReach(button)) continue;
    session_.Wait(delay);
    // Looked up again, because the button may have gone or been covered during the delay.
    if (const SceneObject* object = FindInReach(button)) finger_.TapAt(ScreenPointOf(*object));
    break;
  }
  // Time passes even when no button was found, so the deadline in `ClearScreen` is sure to be
  // reached.
  session_.Wait(kGlanceSeconds);
}

}  // namespace playtest
