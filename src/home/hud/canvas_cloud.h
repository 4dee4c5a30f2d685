#pragma once

#include "core/messages/message.h"

namespace game {

/// The clouds that cover a level when it has been prepared, and then part.
class CanvasCloud : public Component, public IMessageHandle {
 public:
  /// Starts disabled, which holds the clouds still.
  Ref<Animator> skeletonGraphic;

  void Handle(const Message& message) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  Routine Part();
};

}  // namespace game
