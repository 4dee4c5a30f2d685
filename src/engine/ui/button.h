#pragma once

#include <optional>

#include "engine/base/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace engine {

/// Makes its rectangle pressable. It draws nothing itself.
class Button final : public Widget, public PointerHandler {
 public:
  Event<> onClick;
  Event<> onDown;
  /// Follows every `onDown`.
  Event<> onUp;
  /// Without it the button still blocks touches but raises nothing.
  bool interactable = true;
  /// A click that comes within this many real seconds of the last one raises nothing, so that the
  /// second tap of a double tap does not act again on what the first has changed.
  double repeatGuardSeconds = 0;

  /// Its own flag and the groups above it allow a click.
  bool IsInteractable() const;
  bool BlocksTouches() const override { return true; }

 private:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnDisable() override;
  void Lift();

  bool isDown_ = false;
  std::optional<double> lastClick_;
};

}  // namespace engine
