#pragma once

#include "ads/stations/advert_station.h"
#include "core/save/items_data.h"

namespace game {

class itemRequire;

/// A cart that tips out its load for an advert.
class AdsCart : public AdvertStation {
 public:
  AdsCart();

  ItemsData itemsData;
  /// Says what the load is.
  Ref<game::itemRequire> itemRequire;
  Ref<SceneObject> btnAds;
  /// False while the load is dropping.
  bool canTake = true;

  void OnTriggerAppear() override;
  void OnExitAppear() override;
  void OnClickBtn() override;
  /// Reports to the `CheckQuestScript` of its object, if there is one.
  void CheckQuest(int value);

 private:
  void SetupCart() override;
  Routine ShowBtn();
  Routine Unload();

  RoutineHandle showBtn_;
};

}  // namespace game
