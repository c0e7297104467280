/*
 * Edits a line of text that is stored in the label itself. Typing and Backspace both pass through
 * SetValue, which filters, shortens and reports the text. One handle per run names the field with
 * the focus, and Animate keeps the placeholder and caret in step.
 */
#include "engine/ui/text_input.h"

#include "engine/base/strings.h"
#include "engine/runtime.h"
#include "engine/scene/singleton.h"

namespace palvoro {
namespace {

struct Keyboard {
  Handle<TextInput> focused;
};

}  // namespace

void TextInput::Focus() { PerRun<Keyboard>().focused = this; }

TextInput* TextInput::Focused() {
  TextInput* field = PerRun<Keyboard>().focused;
  return field && field->IsActiveAndEnabled() ? field : nullptr;
}

void TextInput::SetValue(std::string_view value) {
  auto letters = ToLetters(value);
  // Drops line breaks, tabs and other control characters.
  std::erase_if(letters, [](char32_t letter) { return letter < U' '; });
  label->markup = false;
  // The limit counts letters, not bytes, so no UTF-8 sequence is split.
  label->SetText(ToUtf8(letters.substr(0, maxLetters)));
  blinkTime = 0;
  Call(onChange);
}

void TextInput::Backspace() {
  const auto letters = ToLetters(Value());
  // On an empty value the length wraps round to the largest size, and substr still returns
  // nothing.
  SetValue(ToUtf8(letters.substr(0, letters.size() - 1)));
}

void TextInput::Animate(float) {
  constexpr float kCaretGap = 3;
  if (placeholder) placeholder->SetActive(Value().empty());
  if (!caret) return;
  blinkTime = std::fmod(blinkTime + Time::UnscaledDelta(), 1.0f);
  caret->SetActive(Focused() == this && blinkTime < 0.5f);
  caret->position.x = label->GetNode().position.x + label->PrintedBounds().max.x + kCaretGap;
}

}  // namespace palvoro
