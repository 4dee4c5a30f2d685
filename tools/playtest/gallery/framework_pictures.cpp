#include "core/flow/scene_controller.h"
#include "core/ui/panel_manager.h"
#include "core/ui/ui_window.h"
#include "playtest/gallery/gallery.h"

namespace playtest {
namespace {

void ShootFramework(Gallery& gallery) {
  gallery.Begin({"quest q_b_market"});
  OpenWindow(&PanelManager::notificationPanel).Get<NotificationPanel>().SetupPanel("tut_d_full");
  gallery.Shoot("window_notification");
  SceneController::Instance().LoadScene(kWorldScene);
  gallery.Shoot("loading_screen");
}

const Gallery::Set kFramework("framework", ShootFramework);

}  // namespace
}  // namespace playtest
