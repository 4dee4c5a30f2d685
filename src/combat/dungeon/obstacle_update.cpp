/*
 * Updates the paths around its box when OnUpdateGraphDungeon is sent, which it hears only while it
 * is enabled.
 */
#include "combat/dungeon/obstacle_update.h"

#include "core/messages/message_manager.h"
#include "core/utils/mono_utility.h"

namespace game {

void ObstacleUpdate::OnEnable() { Subscribe(*this, {KyrMessageType::OnUpdateGraphDungeon}); }

void ObstacleUpdate::OnDisable() { Unsubscribe(*this); }

void ObstacleUpdate::Handle(const Message& /*message*/) { UpdatePathsAround(*box); }

}  // namespace game
