/*
 * Plays a stage's opening as one sequence: 1.5 seconds of calm, the subclass's storyboard, then a
 * fade that ends by hiding the object. Skipping starts a second sequence with the same fade.
 * During the fade the canvas blocks hits, and the game is busy, until its alpha drops below one
 * half.
 */
#include "actions/families/cut_scene.h"

#include "actions/families/steps.h"
#include "core/busy.h"
#include "core/picture_rules.h"
#include "core/providers.h"
#include "core/sounds.h"
#include "engine/audio/sound_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

void CutScene::Describe(Fields& fields) {
  Animation::Describe(fields);
  fields("opCanvas", opCanvas)("skipButton", skipButton);
}

namespace {

/// As a scene fading in does, it lets taps through once what is under it shows through more.
constexpr float kSeenThrough = 0.5f;

}  // namespace

void CutScene::WhenCreated() {
  Ready();
  BusyWhileFadingAway();
}

void CutScene::BusyWhileFadingAway() {
  BusyWhile(*this, [this] { return fadingAway && opCanvas && opCanvas->blocksHits; });
}

void CutScene::EachFrame() {
  Animation::EachFrame();
  if (fadingAway && opCanvas && opCanvas->alpha < kSeenThrough) opCanvas->blocksHits = false;
}

void CutScene::Build() {
  // An opening shown again would otherwise still count as fading away, and be busy from its first
  // frame.
  fadingAway = false;
  if (opCanvas) opCanvas->blocksHits = true;
  skipButtonAnim = Animate(FadeOut(skipButton, 1)).RepeatForever(Loop::Yoyo);
  opAnim = NewSequence().Wait(1.5f);
  Storyboard(opAnim);
  FadeAway(opAnim);
}

void CutScene::SkipOpeningAnim() {
  Sequence skip = NewSequence();
  FadeAway(skip);
}

void CutScene::FadeAway(Sequence& story) {
  // The flag is set in a step, not at once, because Build adds this fade before any of the story
  // has played.
  story.Do([this] { fadingAway = true; }).Then(FadeOut(opCanvas, 0.8f)).Do(Hide(&Object()));
}

// Sounds that have started ring on into the game.
void CutScene::WhenDisabled() {
  // The label's blinking repeats forever, so it has to be killed; a skipped story may also still
  // be running here.
  opAnim.Kill();
  skipButtonAnim.Kill();
}

void EarlyCutScene::Describe(Fields& fields) {
  // Goes past CutScene's own Describe, so the group is listed as canvasGroup only and not as
  // opCanvas too.
  Animation::Describe(fields);
  fields("canvasGroup", opCanvas)("skipButton", skipButton);
}

void EarlyCutScene::WhenDisabled() {
  CutScene::WhenDisabled();
  Animation::WhenDisabled();
}

Sequence& CutScene::Exclaim(Sequence& story, const Ref<SoundSource>& sound, const Ref<Image>& mark,
                            const Ref<SceneObject>& hopper) {
  story.Play(sound).Then(FadeIn(mark, 0.5f));
  // The two moves cancel out, so the hopper ends where it began. The whole exclamation takes 0.5 +
  // 0.1 + 0.1 + 0.2 + 0.6 + 0.4 = 1.9 seconds.
  story.Then(MoveByY(hopper, 30, 0.1f)).Then(MoveByY(hopper, -30, 0.1f));
  return story.Wait(0.2f).Then(FadeOut(mark, 0.6f)).Wait(0.4f);
}

void EscapeScene::WhenCreated() {
  if (gated == Gated::Yes) HideWhatWaitsForFlags();
  Ready();
  // This may come before the group is looked up, since the check it registers tests opCanvas
  // first.
  BusyWhileFadingAway();

  opCanvas = Object().Need<CanvasGroup>();
  skipButton = Object().Child("SkipButton")->Need<Text>();
  exclamationTransform = Object().Child("!");
  exclamationImage = exclamationTransform->Need<Image>();

  escapeSound = SharedSound("OpeningAnim/escape");
  loughSound = SharedSound("OpeningAnim/lough");
  exclamationSound = SharedSound("OpeningAnim/exclamation");
  sceneSound = SharedSound("OpeningAnim/scene");
}

void EscapeScene::WhenDisabled() {
  CutScene::WhenDisabled();
  Animation::WhenDisabled();
}

void EscapeScene::HideWhatWaitsForFlags() const {
  for (const auto& element : Object().Descendants()) {
    LogInfo("{}", element->name);
    ForEachProvider<PictureRules>([&](const PictureRules& rules) { rules.HideUntilDue(*element); });
  }
}

Sequence& EscapeScene::Laugh(Sequence& story) const {
  return story.Wait(0.5f).Play(loughSound).Wait(1.5f);
}

void EscapeScene::Storyboard(Sequence& story) {
  Escape(story);
  Exclaim(story, exclamationSound, exclamationImage, exclamationTransform);
  BeforeFade(story);
  // As the last step here, this sound starts just before the fade that Build appends.
  story.Play(sceneSound);
}

}  // namespace game
