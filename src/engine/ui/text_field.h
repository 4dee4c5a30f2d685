#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace engine {

class Label;

/// One line that the player types. A tap starts editing; Enter or a touch elsewhere ends it.
class TextField final : public Widget, public PointerHandler {
 public:
  /// `label` shows the text, without reading tags in it. `placeholder` shows while there is none.
  explicit TextField(Label& label, SceneObject* placeholder = nullptr);

  Event<const std::string&> onValueChanged;
  /// Also raised when the field is switched off while it is being edited.
  Event<const std::string&> onEndEdit;
  /// 0 for no limit.
  int characterLimit = 0;

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  bool IsEditing() const { return isEditing_; }

  bool BlocksTouches() const override { return true; }

 private:
  void Update() override;
  void OnDisable() override { EndEdit(); }
  void OnPointerClick(const PointerEvent& event) override;
  bool IsTouchedElsewhere() const;
  void TypeCharacter(char32_t character);
  void EndEdit();
  void Show();

  Ref<Label> label_;
  Ref<SceneObject> placeholder_;
  std::string text_;
  bool isEditing_ = false;
};

}  // namespace engine
