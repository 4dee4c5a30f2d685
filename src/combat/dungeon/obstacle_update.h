#pragma once

#include "core/messages/message.h"
#include "core/prelude.h"

namespace game {

/// An obstacle that comes or goes, and so has to tell the paths about itself.
class ObstacleUpdate : public Component, public IMessageHandle {
 public:
  Ref<Collider> box;

  void Handle(const Message& message) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
