/*
 * Assembles what the playable scenes share: the manager objects, cameras, joystick, interface
 * layers, HUD and player. BuildLevel creates the GameManager first and fills its fields step by
 * step, so each helper returns the component that the manager or the Level must hold. Later steps
 * read what earlier ones stored, which makes their order matter. AddCanvas is also open to other
 * builders that need a layer of their own.
 */
#include "scenes/level.h"

#include "combat/equipment/backpack_controller.h"
#include "core/camera/camera_controller.h"
#include "core/ui/ui_effects.h"
#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "player/player_controller.h"
#include "scenes/hud/hud.h"
#include "scenes/player/player_templates.h"
#include "scenes/quests/quest_run.h"
#include "scenes/theme/theme.h"
#include "scenes/windows/window_templates.h"
#include "world/world_controller.h"

namespace game {
namespace {

/// World units from side to side.
constexpr float kViewWidth = 12;
// Narrower than the usual view, so things look 12 / 10 = 1.2 times as large while this framing is
// in use.
constexpr float kHarvestViewWidth = 10;
/// The stick's dead zone, in interface units: a few pixels, within which a tap's jitter stays.
constexpr float kStickDeadZone = 8;
/// The stick is at full tilt well inside its base, so that a pull just past the dead zone is
/// already a firm tilt that walks, and a drag of a few pixels is a step.
constexpr float kStickReach = 60;

VirtualCamera& AddFraming(SceneObject& scene, std::string name, Vec2 start, float width) {
  auto& framing = scene.AddChild(std::move(name), start).Add<VirtualCamera>();
  framing.width = width;
  framing.offset = {0, 1};
  framing.damping = 0.35f;
  return framing;
}

// Creates one real camera and three framings for it, all starting at the same spot. Only the
// player's framing starts enabled; the controller holds the other two for when they are needed.
CameraController& AddCameras(SceneObject& scene, Vec2 start) {
  SceneObject& object = scene.AddChild("Camera", start);
  object.Add<Camera>().blendSeconds = 0.9f;
  auto& controller = object.Add<CameraController>();
  controller.playervcam = AddFraming(scene, "PlayerView", start, kViewWidth);
  controller.harvestvcam = AddFraming(scene, "HarvestView", start, kHarvestViewWidth);
  controller.harvestvcam->SetEnabled(false);
  controller.tutvcam = AddFraming(scene, "TutorialView", start, kViewWidth);
  // Ranks the tutorial's framing above the others, whose priority is left at its default, so it
  // can win while they are still enabled.
  controller.tutvcam->priority = 1;
  controller.tutvcam->SetEnabled(false);
  return controller;
}

JoyStickPanel& AddJoystick(SceneObject& scene) {
  SceneObject& area = AddRect(AddCanvas(scene, "JoystickCanvas", kJoystickOrder), "Joystick");
  const Placement rest = Placement::At(anchor::kBottom, {0, 440}, {260, 260});
  // The handle is a child of the base, so it is placed relative to the base and moves with it. The
  // base is 260 across, so the reach of 60 ends well short of its edge at 130.
  SceneObject& base = AddImage(area, "base", rest, "Ui/joystick_base").Object();
  SceneObject& handle =
      AddImage(base, "handle", Placement::Centred({120, 120}), "Ui/joystick_handle").Object();

  auto& panel = area.Add<JoyStickPanel>();
  panel.joystick = area.Add<Joystick>(base, handle);
  panel.joystick->deadZone = kStickDeadZone;
  panel.joystick->reach = kStickReach;
  panel.canvasGroup = area.Add<CanvasGroup>();
  return panel;
}

PanelManager& AddPanels(SceneObject& scene) {
  auto& panels = scene.AddChild("PanelManager").Add<PanelManager>();
  panels.worldFlightPanel = AddCanvas(scene, "WorldFlights", kWorldFlightOrder);
  panels.panelContainer = AddCanvas(scene, "Windows", kWindowOrder);
  panels.tutPanelContainer = AddCanvas(scene, "TutorialPanels", kTutorialOrder);
  panels.propItemPanel = AddCanvas(scene, "FlyingIcons", kFlyingIconOrder);
  // Comes after the four layers are set, so that the window definitions get a manager whose
  // containers are already in place.
  DefineWindows(panels);
  return panels;
}

WorldController& AddRegistry(SceneObject& scene) {
  auto& registry = scene.AddChild("WorldController").Add<WorldController>();
  registry.itemPropContainer = scene.AddChild("Props");
  return registry;
}

void AddEquipment(GameManager& game) {
  const auto& definitions = Content<EquipmentDefinitions>();
  game.equipmentScriptableObjs = definitions.pieces;
  game.blueprintScriptableObjs = definitions.blueprints;
  game.backpackController = game.Object().Add<BackpackController>();
  game.backpackController->backpackScriptableObjs = definitions.backpacks;
}

}  // namespace

// Adds the scaling component to each screen canvas made here, so that all layers follow the same
// scaling; a canvas made directly with AddScreenCanvas would lack it.
SceneObject& AddCanvas(SceneObject& parent, std::string name, CanvasOrder order) {
  SceneObject& canvas = AddScreenCanvas(parent, std::move(name), order);
  canvas.Add<SCanvasAutoScale>();
  return canvas;
}

Level BuildLevel(SceneObject& scene, SceneName name, Vec2 start) {
  auto& game = scene.AddChild("GameManager").Add<GameManager>();
  // Set before the player is built, because AddPlayer reads it to decide whether the attack ring
  // is shown.
  game.sceneName = name;
  game.colorString = {"#a9b2c6", "#4a90e2", "#b36bf0", "#f2a122", "#f2645a"};
  game.camControl = AddCameras(scene, start);
  game.JoyStickPanel = AddJoystick(scene);
  AddEquipment(game);
  AddQuestRun(scene, name);
  game.worldController = AddRegistry(scene);

  // Dereferences the player's framing, so AddCameras must have run. The struct holds references,
  // and the objects behind them belong to the scene, so returning it by value is cheap and keeps
  // them shared.
  Level level{scene, game, AddPanels(scene), *game.camControl->playervcam};
  // The HUD is built before the player, so game.player is not set yet and HUD builders must not
  // read it.
  AddHud(level);
  AddPlayer(scene, game, start);
  // Possible only now, since AddPlayer is what sets game.player. The tutorial's framing is given
  // nothing to follow here.
  game.camControl->playervcam->follow = game.player->Object();
  game.camControl->harvestvcam->follow = game.player->Object();
  return level;
}

}  // namespace game
