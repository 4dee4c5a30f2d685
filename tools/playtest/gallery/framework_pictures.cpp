#include "core/flow/scene_controller.h"
#include "core/ui/panel_manager.h"
#include "core/ui/ui_window.h"
#include "engine/render/particle_system.h"
#include "player/player_controller.h"
#include "playtest/gallery/gallery.h"

namespace playtest {
namespace {

/// Half the flight of a burst of particles, and half the opening of a window.
constexpr double kHalfway = 0.3;

void ShootFramework(Gallery& gallery) {
  gallery.Begin({"quest q_b_market"});
  // The window stands over the map, the hero in his combined skins and two kinds of particles.
  SceneObject& hero = PlayerController::Instance().Object();
  hero.AddChild("sparkle").Add<ParticleSystem>("sparkle", true);
  OpenWindow(&PanelManager::notificationPanel).Get<NotificationPanel>().SetupPanel("tut_d_full");
  gallery.session.Wait(kHalfway);
  hero.AddChild("stars").Add<ParticleSystem>("stars").Play();
  gallery.Shoot("window_notification", kHalfway);
  SceneController::Instance().LoadScene(kWorldScene);
  gallery.Shoot("loading_screen");
}

const Gallery::Set kFramework("framework", ShootFramework);

}  // namespace
}  // namespace playtest
