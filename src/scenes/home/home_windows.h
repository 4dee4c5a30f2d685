#pragma once

#include "core/prelude.h"

namespace game {

class PanelManager;

/// The windows that the HUD leads to, and the lucky wheel.
void DefineHomeWindows(PanelManager& panels);

void BuildShopWindow(SceneObject& object);
void BuildBackpackOffer(SceneObject& object);
void BuildCoinsShortPrompt(SceneObject& object);
void BuildGemsShortPrompt(SceneObject& object);
void BuildDailyRewardWindow(SceneObject& object);
void BuildSettingsWindow(SceneObject& object);
void BuildLanguageWindow(SceneObject& object);
void BuildLuckyWheel(SceneObject& object);
void BuildWheelPrize(SceneObject& object);
void BuildBagWindow(SceneObject& object);

}  // namespace game
