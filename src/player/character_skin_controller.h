#pragma once

#include <string>
#include <vector>

#include "core/messages/message.h"

namespace game {

enum class EquipmentType;

/// Dresses the player's character from the save: the mount, the tool and what is worn.
class CharacterSkinController : public Component, public IMessageHandle {
 public:
  static constexpr const char* kPlainTools = "farm/1";
  static constexpr const char* kGoldenTools = "farm/2";

  // The names of the skins; an empty one adds nothing.
  std::string baseSkin;
  std::string toolSkin = kPlainTools;
  std::string wpSkin;
  std::string helmetSkin;
  std::string armorSkin;
  std::string ringSkin;
  std::string shoesSkin;
  std::string backpackSkin;

  void Handle(const Message& message) override;
  void Equip(const std::string& itemSkin, EquipmentType itemType);
  void ChangePetSkin(std::string name) { baseSkin = std::move(name); }
  void ChangeToolSkin(std::string name) { toolSkin = std::move(name); }
  /// Puts the named skins on the character that is shown.
  void UpdateSkin();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override { Rebuild(); }
  void Rebuild();
};

}  // namespace game
