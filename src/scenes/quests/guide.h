#pragma once

#include "core/prelude.h"
#include "engine/physics/shape.h"
#include "quests/tutorials/short_lead.h"

namespace game {

class LinePath;

/// The guide point, hidden until the first hint.
LinePath& AddGuide(SceneObject& parent);

/// The guide's ring as drawn at rest, round its middle, which it never outgrows as it beats. It is
/// drawn as large as a pad. What the ring marks acts while the player's figure covers this.
Shape GuideRingOutline();

/// Leads one who lacks an item at the site of `owner` to where it is to be had, while the quest's
/// hint points at the site: the guide would otherwise wait there for what he cannot bring. Once
/// he carries all that `lacking` names, it leads him back.
void LeadToWhatIsShort(Component& owner, ShortNotice& notice, Lacking lacking);

/// A hand whose fingertip keeps tapping a point of the interface.
SceneObject& AddGuideHand(SceneObject& parent, Vec2 anchorPoint, Vec2 offset = {0, 0});
/// A hand that taps a button which floats in the world, hidden until it is shown. It comes and
/// goes with the button.
SceneObject& AddWorldButtonHand(SceneObject& button);

/// The overlays that lead through a window.
void BuildTutPanelFirstAI(SceneObject& object);
void BuildTutPanelAiBuilding(SceneObject& object);
void BuildTutPanelEquipment(SceneObject& object);

}  // namespace game
