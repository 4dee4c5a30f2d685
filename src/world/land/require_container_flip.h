#pragma once

#include "engine/physics/trigger_relay.h"
#include "world/buildings/item_require.h"

namespace game {

/// The relay of a plot's outer or inner zone.
using TriggerCloud = TriggerRelay;

/// One row of a signboard: an icon and what is still missing, in green once nothing is.
class ItemRequireFlip : public itemRequire {
 public:
  void SetupItem(const ItemsData& data, const ItemsData& dataReceived) override;
  void SetupItem(double coinRequire, double coinReceived) override;

 private:
  void ShowRemainder(std::string_view icon, double remainder);
};

/// The signboard with the price of a plot. It has two faces, of which the player's position picks
/// one.
class RequireContainerFlip : public Component {
 public:
  Ref<RequireContainer> normal;
  Ref<RequireContainer> flip;

  /// Makes the rows the first time; later it only takes note of the lists.
  void SetupRequireContainer(const std::vector<ItemsData>& listItemRequire,
                             const std::vector<ItemsData>& listItemReceived, double coinRequire,
                             double coinReceive);
  void UpdateContent();
  void UpdateContentcoin(double coinRequire, double coinReceive);
  void Flip();
  void ChangeFlip(bool isFlip);
};

}  // namespace game
