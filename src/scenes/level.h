#pragma once

#include "core/flow/game_manager.h"
#include "core/ui/panel_manager.h"

namespace engine {
class VirtualCamera;
}

namespace game {

/// The orders of the screen's canvases, from back to front.
enum CanvasOrder {
  kJoystickOrder,
  kHudOrder,
  /// Icons that fly from the world to the HUD: windows cover them as they cover the HUD.
  kWorldFlightOrder,
  kWindowOrder,
  kTutorialOrder,
  kFlyingIconOrder,
  kIntroOrder,
  kLoadingOrder,
  kAdvertOrder,
};

/// What the world and the dungeon have in common, while the scene is being built. Nothing is awake
/// yet, so builders reach the managers through this and not through `Instance()`.
struct Level {
  SceneObject& scene;
  GameManager& game;
  PanelManager& panels;
  /// The framing that follows the player.
  VirtualCamera& view;
};

/// Adds the managers, the camera, the interface and the player, who stands at `start`.
Level BuildLevel(SceneObject& scene, SceneName name, Vec2 start);

/// A canvas over the whole screen.
SceneObject& AddCanvas(SceneObject& parent, std::string name, CanvasOrder order);

}  // namespace game
