#pragma once

#include <string>

namespace engine {
class Fields;
}

namespace game {

/// A pet that can be ridden.
struct MountScriptable {
  /// The name of its skin on the mounted character.
  std::string id;
  /// The rig that shows it without a rider.
  std::string petPreview;
  std::string petSprite;

  void Describe(engine::Fields& field);
};

}  // namespace game
