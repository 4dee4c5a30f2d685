/*
 * Writes the three saved currency amounts into labels as shortened numbers, and sends reward icons
 * flying between two scene objects, with SendRewardMessages handed along as the callback tied to
 * the target.
 */
#include "home/hud/balances.h"

#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/utils/number_format.h"
#include "engine/ui/label.h"
#include "player/props/item_prop.h"

namespace game {

void ShowBalances(Label& coins, Label& gems, Label& tickets) {
  coins.SetText(Common::CovertNum(Data().Coin()));
  gems.SetText(Common::CovertNum(Data().Gem()));
  tickets.SetText(Common::CovertNum(Data().Ticket()));
}

void FlyReward(std::string_view iconId, int icons, const SceneObject& from, const SceneObject& to) {
  ItemPropUI::SpawnUI(iconId, icons, from, to, true, true, {to, SendRewardMessages});
}

}  // namespace game
