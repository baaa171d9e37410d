#pragma once

#include "stages/vocabulary.h"

namespace game {

/// A tool appears over one of five slots, swings, and takes what was in the slot away with it.
class ToolStrike : public InputFeedback {
 protected:
  void Storyboard(Sequence& story, Press press) override {
    static constexpr Vec2 kSlots[] = {{-120, 40}, {90, 40}, {300, 40}, {-30, -30}, {210, -30}};
    const auto tool = images[0], struck = images[press.position + 1];
    const auto hand = transforms[0];

    if (press.position < std::ssize(kSlots)) story.Then(MoveTo(hand, kSlots[press.position], 0));
    story.Then(FadeIn(tool, 0.5f)).Wait(0.1f);
    story.Then(RotateTo(hand, 80, 0.3f)).Do(press.Play(ses[0])).Then(RotateTo(hand, 20, 0.3f));
    story.Then(FadeOut(tool, 0.5f)).With(FadeOut(struck, 0.5f));
  }
};

}  // namespace game
