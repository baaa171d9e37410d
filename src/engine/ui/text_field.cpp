/*
 * Edits a line of UTF-8 text and copies it to the label each frame, with a caret while this field
 * has the keyboard.
 */
#include "engine/ui/text_field.h"

#include "engine/ui/screen.h"

namespace engine {

void TextField::Type(std::string_view typed) {
  for (const char byte : typed) {
    // Compared unsigned: where char is signed, the bytes of Japanese letters are negative and
    // would be dropped along with tabs and line breaks.
    if (static_cast<unsigned char>(byte) >= ' ') text += byte;
  }
}

void TextField::EraseLast() {
  // Bytes of the form 10xxxxxx go first, then the one that leads them: for E3 81 82 the loop takes
  // 82 and 81, and the last step E3.
  const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
  while (!text.empty() && continuesCharacter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

void TextField::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("text", text)("label", label)("placeholder", placeholder);
}

void TextField::Validate(Complaints& complaints) const {
  if (!label) complaints.push_back("a text field needs a label");
}

void TextField::WhenClicked() { TheScreen().GiveKeyboardTo(this); }

void TextField::ShowState() {
  if (placeholder) placeholder->SetShown(text.empty());
  if (!label) return;
  label->text = text;
  label->showsCaret = TheScreen().Typing().Get() == this;
}

}  // namespace engine
