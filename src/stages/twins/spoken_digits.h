#pragma once

#include <string>

#include "engine/ui/text.h"
#include "stages/vocabulary.h"

namespace game {

/// A speech bubble that says one word a digit. The bubble is canvas group 0; how it comes and goes
/// is the stage's own.
class SpokenDigits : public ClueLoop {
 public:
  Ref<Text> text;
  /// By digit.
  List<std::string> strings;

  void Describe(Fields& fields) override {
    ClueLoop::Describe(fields);
    fields("text", text)("strings", strings);
  }

 protected:
  using ClueLoop::ClueLoop;

  /// Puts the digit's word in the bubble, with the sound of speaking.
  Sequence& Say(Sequence& story, int digit) {
    return story.Do([this, word = strings[digit]] { text->text = word; }).Play(ses[0]);
  }

 private:
  void BeforeDigits(Sequence&) override { canvasGroups[0]->alpha = 0; }
};

}  // namespace game
