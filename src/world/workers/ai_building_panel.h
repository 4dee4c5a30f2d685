#pragma once

#include <vector>

#include "core/save/player_storage.h"
#include "core/ui/ui_window.h"

namespace game {

class AIWorker;

/// The tile of one kind of resource in a worker's window.
class ItemSelect : public Component, public IMessageHandle {
 public:
  Event<MineralSelection&> onChoose;
  Event<MineralSelection&> onRemove;
  /// In the save, whose selections do not move once the level has been prepared.
  MineralSelection* mineralSelection = nullptr;
  Ref<AIWorker> aiWorker;
  Ref<Image> icon;
  /// The looks when it is chosen and when it is not.
  Ref<SceneObject> darkIcon;
  Ref<SceneObject> lightIcon;
  Ref<Label> valuetxt;
  bool ischoosing = false;

  void SetupItem(MineralSelection& selection);
  void UpdateUI();
  /// A tap: assigns the worker to this kind, or takes it off again.
  void ChooseItem();
  void Handle(const Message& message) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Choose();
  void Remove();
};

/// The window in which the player tells one worker what to gather.
class AiBuildingPanel : public UIWindow {
 public:
  Ref<SceneObject> content;
  Template itemSelectTemplate;
  /// One for each selection of the save.
  std::vector<Ref<ItemSelect>> itemsSelect;
  /// Those that are shown.
  std::vector<Ref<ItemSelect>> itemsSelectActive;
  Ref<AIWorker> aiWorker;
  // Says whose window it is.
  Ref<Image> ava;
  Ref<Label> nametxt;
  /// The window it was opened from, which steps aside until this one has gone.
  Ref<SceneObject> opener;

  static AiBuildingPanel& Open(AIWorker& worker);
  /// Opens the window in place of `from`, which comes back when it closes.
  static AiBuildingPanel& OpenOver(AIWorker& worker, UIWindow& from);
  /// How many tiles a window would show now.
  static int CountChoices();

  void SetupPanel();
  void CheckTutPanel();
  void OnChoose(const MineralSelection& selection);
  void OnRemove(const MineralSelection& selection);
  void XBtn() { Hide(); }

 private:
  void OnShow() override;
  void OnDestroy() override;
  void AddTile(ItemType type);
};

}  // namespace game
