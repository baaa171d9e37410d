/*
 * Passes the calls made on a handle to the timeline it shares with its copies. Settings and steps
 * are stored for the timeline to act on as it advances, while rewinding, showing and finishing
 * take effect at once.
 */
#include "engine/tween/sequence.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tween/timeline.h"
#include "engine/tween/tweens.h"

namespace engine {

template <class Change>
Sequence& Sequence::IfLive(Change change) {
  // A callback on the way may well assign to this very handle.
  if (const auto held = timeline; held && !held->discarded) change(*held);
  return *this;
}

Sequence& Sequence::Then(Tween tween) {
  return IfLive([&](Timeline& t) { t.Append(std::move(tween)); });
}

Sequence& Sequence::With(Tween tween) {
  return IfLive([&](Timeline& t) { t.Join(std::move(tween)); });
}

Sequence& Sequence::Wait(float seconds) {
  return IfLive([&](Timeline& t) { t.AppendWait(seconds); });
}

Sequence& Sequence::Do(std::function<void()> callback) {
  return IfLive([&](Timeline& t) { t.AppendCallback(std::move(callback)); });
}

Sequence& Sequence::Launch(Tween tween) {
  return IfLive([&](Timeline& t) {
    // The captured tween is const inside the callback, so Then gets a copy that has not run yet:
    // on every repeat the launched tween takes its start value afresh.
    t.AppendCallback([owner = t.Owner(), tween = std::move(tween)] {
      TheWorld().AllTweens().NewSequence(*owner.Live()).Then(tween);
    });
  });
}

Sequence& Sequence::PrependWait(float seconds) {
  return IfLive([&](Timeline& t) { t.PrependWait(seconds); });
}

Sequence& Sequence::Repeat(int times, Loop kind) {
  // `times` counts all passes, the first included, so 3 plays three in all and 1 is the same as no
  // repeat.
  return IfLive([&](Timeline& t) {
    t.loops = times;
    t.loop = kind;
  });
}

Sequence& Sequence::OnComplete(std::function<void()> callback) {
  return IfLive([&](Timeline& t) { t.onComplete = std::move(callback); });
}

Sequence& Sequence::InRealTime() {
  return IfLive([](Timeline& t) { t.realTime = true; });
}

Sequence& Sequence::TieTo(const Ref<SceneObject>& object) {
  return IfLive([&](Timeline& t) { t.tie = object; });
}

Sequence& Sequence::TieToActive(const Ref<SceneObject>& object) {
  // The tie is set first because the timeline looks through it whenever the flag is on. The
  // timeline pauses with the object but does not play on by itself when the object is active
  // again; that takes Resume.
  return TieTo(object).IfLive([](Timeline& t) { t.pausesWithTie = true; });
}

Sequence& Sequence::Pause() {
  return IfLive([](Timeline& t) { t.playing = false; });
}

Sequence& Sequence::Resume() {
  return IfLive([](Timeline& t) { t.playing = true; });
}

void Sequence::Rewind() {
  IfLive([](Timeline& t) { t.Rewind(); });
}

void Sequence::Restart() {
  // Rewind pauses, so Resume has to come second. Tweens that have run keep the start values they
  // first took.
  Rewind();
  Resume();
}

void Sequence::ShowStart() {
  IfLive([](Timeline& t) { t.ShowStart(); });
}

void Sequence::ShowPresent() {
  IfLive([](Timeline& t) { t.ShowPresent(); });
}

void Sequence::Finish() {
  IfLive([](Timeline& t) { t.Finish(); });
}

void Sequence::Kill() {
  IfLive([](Timeline& t) { t.Discard(); });
}

bool Sequence::IsPlaying() const { return timeline && timeline->playing; }
bool Sequence::IsDiscarded() const { return timeline && timeline->discarded; }
float Sequence::Duration() const { return timeline ? static_cast<float>(timeline->Length()) : 0; }

}  // namespace engine
