#pragma once

#include <span>
#include <string_view>

#include "combat/equipment/equipment_definitions.h"
#include "core/messages/message.h"
#include "engine/scene/singleton.h"

namespace game {

/// Knows which backpack the player wears. It leaves saving to its callers.
class BackpackController : public Singleton<BackpackController>, public IMessageHandle {
 public:
  std::span<const BackpackScriptableObj> backpackScriptableObjs;
  const BackpackScriptableObj* currentBackpack = nullptr;

  /// Gives the definitions beyond the saved records a record each.
  void PrepareLevel();
  /// None unless a backpack is both unlocked and equipped.
  const BackpackScriptableObj* CheckCurrentBackpack();
  void UnlockBackpack(std::string_view id);
  void EquipBackpack(std::string_view id);

  void Handle(const Message& message) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
