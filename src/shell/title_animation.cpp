/*
 * Plays the title scene animation named in playAnimName on the images, transforms and objects that
 * the scene has listed. EachFrame sends the name for as long as seq is unset, so an animation
 * method has to set seq or it is called again on the next frame. The lists are read by fixed
 * index, so their order in the scene matters.
 */
#include "shell/title_animation.h"

#include "core/busy.h"
#include "core/sounds.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/ads.h"
#include "services/services.h"

namespace game {

void TitleAnimation::Describe(Fields& fields) {
  fields("playAnimName", playAnimName)("images", images)("transforms", transforms);
  fields("pathArrays", pathArrays)("pathDuration", pathDuration);
  fields("audios", audios)("objects", objects);
}

void TitleAnimation::WhenStarted() {
  // Keeps the order of audios, so ses[0] in Sled plays the first clip.
  for (const ClipRef& clip : audios) ses.push_back(AddEffectSource(clip, *TheWorld().Need("SE")));
}

void TitleAnimation::EachFrame() {
  if (!seq && !playAnimName.empty()) Object().Send(playAnimName);
}

// The sequence comes back paused, so the caller can fill it before the real-time timer sets it
// going. The delay is not a step, so a repeating sequence does not wait it out again each round.
Sequence TitleAnimation::StartingIn(float realSeconds) {
  Sequence waiting = NewSequence().Pause();
  CallAfter(realSeconds, [waiting]() mutable { waiting.Resume(); });
  return waiting;
}

void TitleAnimation::Sled() {
  seq = StartingIn(0.8f);
  const auto firstPose = images[1], secondPose = images[0];
  const auto sled = transforms[0];

  // Part of the loop, because each round's fade leaves the volume at 0 and the next has to start
  // from 1.
  seq.Do([this, bells = ses[0]] {
       bells->volume = 1;
       bells->Play();
       Animate(FadeVolumeTo(bells, 0, pathDuration));
     })
      .Then(FollowPath(sled, pathArrays[0].path, pathDuration, PathShape::CatmullRom).Linear())
      .With(FadeIn(secondPose, 1).Linear().Repeat(7, Loop::Yoyo))
      .With(FadeOut(firstPose, 1).Linear().Repeat(7, Loop::Yoyo))
      .Wait(7)
      .RepeatForever();
}

void TitleAnimation::Sleep() {
  seq = StartingIn(0.8f);
  const Ref bubble = &images[0]->Object();

  // Starts from nothing, which is also where the second step ends, so the loop joins without a
  // jump.
  bubble->scale = {};
  seq.Then(ScaleTo(bubble, 0.5f, 1).Easing(Ease::OutCubic))
      .Then(ScaleTo(bubble, 0, 1))
      .Wait(1)
      .RepeatForever();
}

void TitleAnimation::Swing() {
  seq = StartingIn(0.8f);
  const auto pose = images[0];

  seq.Then(FadeIn(pose, 1).Linear()).Wait(0.2f);
  seq.Then(FadeOut(pose, 1).Linear()).Wait(0.2f).RepeatForever();
}

void TitleAnimation::Jump() {
  seq = StartingIn(1);
  const auto pose = images[0];

  for (int jump = 0; jump < 3; ++jump) seq.Then(FadeIn(pose, 0.35f)).Then(FadeOut(pose, 0.35f));
  seq.Wait(0.8f).RepeatForever();
}

void TitleAnimation::TitleTextAnim() {
  seq = NewSequence();
  seq.Then(MoveTo(objects[0], {0, 375}, 2));
}

void TitleAnimation::HouseAdAnim() {
  seq = StartingIn(2);
  // The hops run one after another, 0.2 s each: five tiles take 5 * 0.2 = 1 s, plus the 2 s before
  // seq starts.
  const float afterTheLastHop = transforms.Count() * 0.2f + 2;

  for (const auto& tile : transforms) {
    seq.Then(MoveByY(tile, 20, 0.1f)).Then(MoveByY(tile, -20, 0.1f));
    // Each tile rocks in a sequence of its own, so they go on together while seq hops only once.
    StartingIn(afterTheLastHop)
        .Then(RotateTo(tile, 1.5f, 0.1f))
        .Then(RotateTo(tile, -1.5f, 0.1f))
        .RepeatForever();
  }
}

void TitleAnimation::StartButtonAnim() {
  const auto invitation = objects[0]->Get<Text>();
  if (!invitation) return LogWarning("{}: objects[0] holds no text component", Path());

  // Nothing invites a tap before one is taken: a group over the whole button keeps it out of
  // sight until then.
  const auto group = Object().Get<CanvasGroup>();
  if (group) group->alpha = 0;
  seq = StartingIn(2);
  seq.Then(FadeIn(invitation, 1.2f)).RepeatForever(Loop::Yoyo);
  // Over the question about ads, taps are that question's.
  BusyWhile(*this, [touchArea = images[0]] {
    // Ends when the timer below turns takesHits on.
    return touchArea && !touchArea->takesHits && !services::Get().ads->IsAskingConsent();
  });
  CallAfter(2, [this, touchArea = images[0], group] {
    touchArea->takesHits = true;
    if (group) Animate(FadeIn(group, 0.3f));
  });
}

void TitleAnimation::StoreButtonAnim() {
  seq = NewSequence();
  const Ref badge = &images[0]->Object(), halo = &images[1]->Object();

  seq.Then(ScaleTo(badge, 1.1f, 0.2f)).Then(ScaleTo(badge, 1, 0.4f)).Wait(0.3f).RepeatForever();
  // There and back takes 0.9 s, the same as the badge's 0.2 + 0.4 + 0.3, so the two keep step.
  Animate(ScaleTo(halo, 0.9f, 0.45f)).RepeatForever(Loop::Yoyo);
}

void TitleAnimation::TitleButtonAnim() {
  seq = NewSequence();
  const auto group = Object().Need<CanvasGroup>();

  // The group blocks hits only once it is fully visible, 2 + 2 = 4 s after the start.
  seq.Wait(2).Then(FadeIn(group, 2)).Do([group] { group->blocksHits = true; });
}

}  // namespace game
