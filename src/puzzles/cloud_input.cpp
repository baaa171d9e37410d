/*
 * Plays a chain of two-way picks. Once its flags are set, the clouds open on the picture for the
 * current step, which is the length of input. Input takes a pick while animEnd is true, squeezes
 * and shuts the clouds, appends the pick and passes it to AnswerAction, which can come back to
 * OfferNextStep through onComplete while the puzzle is unsolved. ReadyAnswerAnim builds similar
 * moves on a sequence from outside, without touching input.
 */
#include "puzzles/cloud_input.h"

#include "actions/wrong_answer_animation.h"
#include "core/radix_convert.h"
#include "core/save_manager.h"
#include "core/scene_names.h"
#include "core/sounds.h"
#include "engine/ui/image.h"
#include "puzzles/answer_action.h"

namespace game {

namespace {

constexpr float kOpeningSeconds = 0.7f;
constexpr float kSqueezeSeconds = 0.2f;

Vec2 OpenScale(int cloud) { return {cloud == 0 ? -1.f : 1.f, 1}; }

}  // namespace

void CloudArray::Describe(Fields& fields) {
  fields("cloudItemImage", cloudItemImage)("sprites", sprites);
}

void CloudInput::Describe(Fields& fields) {
  Answer::Describe(fields);
  fields("clouds", clouds)("cloudArray", cloudArray)("guideImage", guideImage);
  fields("needFlagIDsForCloudAnim", needFlagIDsForCloudAnim);
}

void CloudInput::Validate(Complaints& complaints) const {
  Answer::Validate(complaints);
  if (clouds.size() != 2) complaints.push_back("it needs two clouds");
  ValidateDigits(answer, clouds.Count(), "cloud", complaints);
  if (cloudArray.empty()) complaints.push_back("its clouds have no pictures");
  for (const CloudArray& pictures : cloudArray) {
    if (pictures.sprites.size() == answer.size()) continue;
    complaints.push_back(
        fmt::format("the answer \"{}\" needs one character for each of the {} steps", answer,
                    pictures.sprites.size()));
  }
  if (needFlagIDsForCloudAnim.empty()) {
    complaints.push_back("its clouds never open without a flag to wait for");
  }
  if (!Object().Get<WrongAnswerAnimation>()) {
    complaints.push_back("without a wrong-answer animation it stops after the first pick");
  }
}

void CloudInput::WhenEnabled() {
  LogInfo("{}", Path());
  input.clear();
  // Has to come before PlayCloudAnim, which does nothing while an old pickAnim is still playing.
  ShutClouds();
  PlayCloudAnim();
  OrderGuideAnim();
}

void CloudInput::WhenDisabled() {
  ShutClouds();
  guideAnim.Pause();
}

void CloudInput::ShutClouds() {
  pendingOpening.Kill();
  cloudAnim.Kill();
  pickAnim.Kill();
  animEnd = false;
  // The sequences are killed first, or they could scale the clouds up again.
  for (const auto& cloud : clouds) cloud->scale = {};
}

void CloudInput::PlayCloudAnim() {
  if (IsUnder(Object(), kHintRoot) || IsSolved() || pickAnim.IsPlaying()) return;
  if (SaveManager::instance->CheckNeedFlagIDs(needFlagIDsForCloudAnim)) OpenAfter(0.4f);
}

void CloudInput::OpenAfter(float seconds) {
  // At most one opening may be waiting, so a new request replaces the old.
  pendingOpening.Kill();
  if (IsRunning()) pendingOpening = CallAfter(seconds, [this] { CloudAnim(); });
}

void CloudInput::CloudAnim() {
  // With three steps, an input of length 2 shows step 2, and length 3 wraps to 0 instead of
  // running past the pictures.
  ShowStep(static_cast<int>(input.size()) % StepCount());
  cloudAnim = NewSequence();
  const bool isOnlyShown = IsUnder(Object(), kSideMenuRoot) || IsUnder(Object(), kScreenShotRoot);
  if (!isOnlyShown) cloudAnim.Play(SharedSound("cloud"));
  AddOpening(cloudAnim);
  cloudAnim.OnComplete([this] { animEnd = true; });
}

void CloudInput::Input(const std::string& symbol) {
  if (!animEnd) return;
  const auto cloud = clouds[RadixConvert::GetDigitFromNumber(symbol.at(0))];
  animEnd = false;
  pendingOpening.Kill();
  cloudAnim.Kill();

  pickAnim = NewSequence();
  // Both targets are worked out now, from the open scale: cloud 0 goes from -1 to -0.9 and then to
  // -1.1, which keeps it mirrored.
  pickAnim.Then(ScaleTo(cloud, cloud->scale * 0.9f, kSqueezeSeconds))
      .Then(ScaleTo(cloud, cloud->scale * 1.1f, kSqueezeSeconds))
      .Wait(0.1f);
  AddClosing(pickAnim);
  pickAnim.OnComplete([this, symbol] {
    input += symbol;
    // Set before CheckAnswer, which may call it at once or replace it on success.
    AnswerAction::instance->onComplete = [self = Ref(this)] { self->OfferNextStep(); };
    AnswerAction::instance->CheckAnswer(*this);
  });
}

void CloudInput::OfferNextStep() {
  if (input == answer) return;
  const bool startsOver = std::ssize(input) == StepCount();
  // A full wrong entry is wiped, so the next opening shows step 0 again.
  if (startsOver) input.clear();
  OpenAfter(startsOver ? 0.4f : 0.3f);
}

void CloudInput::ReadyAnswerAnim(int step, int pick, Sequence& sequence) {
  const auto cloud = clouds[pick];
  // Taken from OpenScale because the clouds may be shut while the sequence is being built.
  const Vec2 squeezed = OpenScale(pick) * 0.9f;

  // Deferred to its turn in the sequence; done now, the last step added would show throughout.
  sequence.Do([self = Ref(this), step] { self->ShowStep(step); });
  AddOpening(sequence);
  sequence.Wait(0.3f)
      .Then(ScaleTo(cloud, squeezed, kSqueezeSeconds))
      .Then(ScaleTo(cloud, squeezed * 1.1f, kSqueezeSeconds))
      .Wait(0.1f);
  AddClosing(sequence);
}

// Reads the first list only and relies on all of them being equally long, as Validate demands.
int CloudInput::StepCount() const { return cloudArray[0].sprites.Count(); }

void CloudInput::ShowStep(int step) {
  for (const CloudArray& pictures : cloudArray) {
    pictures.cloudItemImage->sprite = pictures.sprites[step];
  }
}

void CloudInput::AddOpening(Sequence& sequence) const {
  sequence.Then(ScaleTo(clouds[0], OpenScale(0), kOpeningSeconds))
      .With(ScaleTo(clouds[1], OpenScale(1), kOpeningSeconds));
}

void CloudInput::AddClosing(Sequence& sequence) const {
  sequence.Then(ScaleTo(clouds[0], 0, kOpeningSeconds))
      .With(ScaleTo(clouds[1], 0, kOpeningSeconds))
      .Wait(0.6f);
}

void CloudInput::OrderGuideAnim() {
  guideAnim.Kill();
  if (guideImage) guideAnim = Blink(guideImage, 1, 2);
}

void CloudInput::HideGuide() {
  if (guideImage) guideImage->Object().Hide();
}

}  // namespace game
