#pragma once

#include "puzzles/answer.h"

namespace game {

/// A picture inside a cloud, and what it shows at each step.
struct CloudArray {
  Ref<Image> cloudItemImage;
  List<SpriteRef> sprites;

  void Describe(Fields& fields);
};

/// A choice between two thought clouds, made several times over. The answer has the cloud to pick,
/// 0 or 1, for each step.
class CloudInput final : public Answer {
 public:
  /// It takes a pick only while its clouds are open.
  CloudInput() { animEnd = false; }

  /// The first is shown mirrored. Their buttons are bound to Input.
  List<Ref<SceneObject>> clouds;
  List<CloudArray> cloudArray;
  Ref<Image> guideImage;
  /// The clouds open once these are all set; never, if there are none.
  List<float> needFlagIDsForCloudAnim;

  /// Opens the clouds in a moment, if they are due.
  void PlayCloudAnim();
  void CloudAnim();
  void Input(const std::string& symbol);
  void OrderGuideAnim();
  /// Adds one step of the solution to the hint screen's replay.
  void ReadyAnswerAnim(int step, int pick, Sequence& sequence);
  List<Ref<SceneObject>> Buttons() const override { return clouds; }
  /// Shut clouds take no pick, but they show nothing that could be tapped either.
  bool IsShowingAPress() const override {
    return pendingOpening.IsPlaying() || cloudAnim.IsPlaying() || pickAnim.IsPlaying();
  }

  void Describe(Fields& fields) override;
  void Validate(Complaints& complaints) const override;

 private:
  void WhenEnabled() override;
  void WhenDisabled() override;
  void HideGuide() override;

  int StepCount() const;
  void ShowStep(int step);
  void OpenAfter(float seconds);
  void AddOpening(Sequence& sequence) const;
  void AddClosing(Sequence& sequence) const;
  void ShutClouds();
  void OfferNextStep();

  Sequence pendingOpening;
  Sequence cloudAnim;
  Sequence pickAnim;
  Sequence guideAnim;
};

}  // namespace game
