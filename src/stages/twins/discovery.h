#pragma once

#include "stages/vocabulary.h"

namespace game {

/// The end of a game of hide-and-seek: a hiding place opens, and whoever was in it starts and cries
/// out.
class Discovery : public CorrectAnswerAction {
 protected:
  Discovery() : CorrectAnswerAction({.ending = Ending::LeaveStage}) {}

  /// Sound 0 goes with the opening, and sound 1 follows the start.
  Sequence& Uncover(Sequence& story, const Ref<Image>& opened, const Ref<Image>& start) {
    story.Play(ses[0]).Then(FadeIn(opened, 0.5f)).Wait(0.5f);
    story.Do([this] { CallAfter(0.2f, [cry = ses[1]] { cry->Play(); }); });
    return story.Then(FadeTo(start, 0.7f, 0.5f));
  }

  /// Transform 0 flies along path 0.
  Tween Leap() const {
    return FollowPath(transforms[0], paths[0].path, 0.5f, PathShape::CatmullRom);
  }
};

}  // namespace game
