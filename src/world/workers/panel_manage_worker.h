#pragma once

#include <vector>

#include "core/ui/ui_window.h"

namespace game {

class AIWorker;

/// One worker's row in the list.
class VillagerItem : public Component, public IMessageHandle {
 public:
  Ref<AIWorker> aiWorker;
  Ref<Image> ava;
  Ref<Image> iconResource;
  Ref<Label> nametxt;
  Ref<Label> infotxt;
  Ref<Button> btnSwitch;

  void SetupItem(AIWorker& worker);
  void UpdateItem();
  void OnClickBtn();
  void Handle(const Message& message) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// The list of all workers who have appeared.
class PanelManageWorker : public UIWindow {
 public:
  std::vector<Ref<AIWorker>> aiWorkers;
  Template villagerItemTemplate;
  Ref<SceneObject> content;
  std::vector<Ref<VillagerItem>> villagerItems;

  /// How many rows a list would show now.
  static int CountRows();

  void SetupPanel();
  void CheckTutPanel();
  void OnClickRemoveAll();
  /// The rows keep themselves up to date.
  void UpdatePanel() {}
};

}  // namespace game
