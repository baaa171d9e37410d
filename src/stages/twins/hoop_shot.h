#pragma once

#include "stages/vocabulary.h"

namespace game {

/// A ball is thrown at the left hoop for position 0 and at the right one for any other, and drops
/// through the net.
class HoopShot : public InputFeedback {
 protected:
  struct Court {
    Vec2 rightHoop;
    float ballScaleAtHoop;
  };

  explicit HoopShot(Court court) : court(court) {}

 private:
  void Storyboard(Sequence& story, Press press) final {
    const auto ball = images[0], netsInFront = images[1];
    const auto flight = transforms[0];
    const Vec2 hoop = court.rightHoop * Vec2{press.position == 0 ? -1.f : 1.f, 1};

    // The hint's copy of the view may have been taken in the middle of a throw.
    if (press.replayed) story.Then(FadeOut(ball, 0)).With(FadeOut(netsInFront, 0));
    story.Do([this] { PutBackAndRescale(0); }).Then(FadeIn(ball, 0.5f));
    story.Wait(0.1f).Do(press.Play(ses[0]));
    story.Then(MoveTo(flight, hoop, 0.5f)).With(ScaleTo(flight, court.ballScaleAtHoop, 0.5f));
    story.Then(MoveByY(flight, -800, 0.6f).Easing(Ease::InSine)).With(FadeIn(netsInFront, 0));
    story.Then(FadeOut(ball, 0)).With(FadeOut(netsInFront, 0));
  }

  Court court;
};

}  // namespace game
