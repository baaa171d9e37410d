#pragma once

#include "actions/animation.h"

namespace game {

/// A stage's opening. The guide shows its object at the start of a new game; after a moment's calm
/// it plays its storyboard, fades away and hides itself. All the while a label blinks to say that a
/// tap skips it.
class CutScene : public Animation {
 public:
  Ref<CanvasGroup> opCanvas;
  Ref<Text> skipButton;

  void Describe(Fields& fields) override;

  /// Fades it away from wherever it has got to.
  void SkipOpeningAnim();

 protected:
  virtual void Storyboard(Sequence& story) = 0;

  /// A "!" pops up, hops and goes.
  static Sequence& Exclaim(Sequence& story, const Ref<SoundSource>& sound, const Ref<Image>& mark,
                           const Ref<SceneObject>& hopper);

  void WhenCreated() override;
  void WhenEnabled() override { BuildNow(); }
  void WhenDisabled() override;
  void EachFrame() override;

  /// Says the game is busy while it fades away, until what lies under it shows through.
  void BusyWhileFadingAway();

 private:
  void Build() final;
  void FadeAway(Sequence& story);

  Sequence opAnim;
  Sequence skipButtonAnim;
  bool fadingAway = false;
};

/// An opening as the earliest stages made them. Its scene makes it ready and hands it its sounds,
/// and its canvas group goes by `canvasGroup`. It plays whenever its object is shown while it is
/// ready and its flags allow it, as a loop would be built; hiding it cuts its sounds.
class EarlyCutScene : public CutScene {
 public:
  void Describe(Fields& fields) override;

 protected:
  void WhenCreated() override { BusyWhileFadingAway(); }
  void WhenEnabled() override { Animation::WhenEnabled(); }
  void WhenDisabled() override;
};

/// The usual opening: someone makes off, laughs, and the player is left with a "!". It finds its
/// label, its mark and its four sounds by name.
class EscapeScene : public CutScene {
 protected:
  /// Whether pictures that wait for a flag are hidden before it starts.
  enum class Gated { No, Yes };

  explicit EscapeScene(Gated gated = Gated::No) : gated(gated) {}

  /// All that comes before the "!".
  virtual void Escape(Sequence& story) = 0;
  /// As the whole scene begins to fade.
  virtual void BeforeFade(Sequence& /*story*/) {}

  /// Half a second's pause, the laugh, and time for it to ring out.
  Sequence& Laugh(Sequence& story) const;

  Ref<SoundSource> escapeSound;
  Ref<SoundSource> loughSound;

 private:
  void WhenCreated() final;
  /// Its own sounds stop with it; the four it shares with every opening ring on.
  void WhenDisabled() final;
  void Storyboard(Sequence& story) final;
  void HideWhatWaitsForFlags() const;

  Gated gated;
  Ref<SoundSource> exclamationSound;
  Ref<SoundSource> sceneSound;
  Ref<Image> exclamationImage;
  Ref<SceneObject> exclamationTransform;
};

}  // namespace game
