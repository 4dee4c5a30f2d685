/*
 * Edits one line of text from the characters typed since the last frame. A tap turns editing on if
 * the canvas groups allow it, Update feeds the typing through TypeCharacter, and EndEdit turns it
 * off. Text changes go through SetText, which refreshes the label and placeholder before it raises
 * the event.
 */
#include "engine/ui/text_field.h"

#include "engine/base/utf8.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"

namespace engine {
namespace {

constexpr double kBlinkSeconds = 0.5;

/// Where each character starts.
std::vector<std::size_t> CharacterOffsets(std::string_view text) {
  std::vector<std::size_t> offsets;
  for (std::size_t offset = 0; offset < text.size(); NextCodePoint(text, offset)) {
    offsets.push_back(offset);
  }
  return offsets;
}

}  // namespace

TextField::TextField(Label& label, SceneObject* placeholder)
    : label_(label), placeholder_(placeholder) {
  TextStyle style = label.Style();
  style.isRich = false;
  style.wraps = false;
  label.SetStyle(style);
  Show();
}

void TextField::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Show();
  onValueChanged(text_);
}

void TextField::Update() {
  const std::string& typed = Input::TypedText();
  // Enter clears isEditing_ inside the loop, so whatever was typed after it in the same frame is
  // dropped.
  for (std::size_t offset = 0; isEditing_ && offset < typed.size();) {
    TypeCharacter(NextCodePoint(typed, offset));
  }
  if (isEditing_ && IsTouchedElsewhere()) EndEdit();
  const bool isLit = std::fmod(Time::Elapsed(Clock::Real), 2 * kBlinkSeconds) < kBlinkSeconds;
  label_->showsCaret = isEditing_ && isLit;
}

void TextField::OnPointerClick(const PointerEvent& /*event*/) {
  isEditing_ = CanvasGroup::Allows(Object());
}

bool TextField::IsTouchedElsewhere() const {
  return std::ranges::any_of(Input::Touches(), [this](const Touch& touch) {
    return touch.phase == TouchPhase::Began && Pointer::PressTargetAt(touch.position) != &Object();
  });
}

void TextField::TypeCharacter(char32_t character) {
  if (character == kEnterKey) return EndEdit();
  std::string text = text_;
  const std::vector<std::size_t> offsets = CharacterOffsets(text);
  const bool hasRoom = characterLimit == 0 || std::ssize(offsets) < characterLimit;
  // Cutting at the start of the last character removes all of its bytes, where dropping one byte
  // could leave broken UTF-8.
  if (character == kBackspaceKey && !offsets.empty()) text.resize(offsets.back());
  if (character >= U' ' && hasRoom) AppendCodePoint(text, character);
  SetText(std::move(text));
}

void TextField::EndEdit() {
  // The flag is cleared before the event, so a handler that disables the field does not raise it
  // twice.
  if (std::exchange(isEditing_, false)) onEndEdit(text_);
}

void TextField::Show() {
  label_->SetText(text_);
  if (placeholder_) placeholder_->SetActive(text_.empty());
}

}  // namespace engine
