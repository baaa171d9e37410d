#pragma once

#include "core/vocabulary.h"
#include "engine/ui/image.h"

namespace game {

/// A stack of covers or pages: each tap shows the next layer, and the tap after the last drops them
/// all. Nothing of it is saved.
class Lift final : public Component {
 public:
  struct LiftArray {
    /// Shown by the canvas group on its object.
    Ref<Image> image;
    /// Regions that take taps only while the layer is shown.
    List<Ref<Image>> enableTouches;

    void Describe(Fields& fields);
  };

  List<LiftArray> liftArray;
  float duration = 0;
  ClipRef se;

  void Describe(Fields& fields) override;

  void ReadyLift();
  void ReadySE();
  /// Back to no layer shown, at once.
  void Restore();
  /// The tap. Another is let fall until this one has been shown.
  void LiftAnim();
  bool IsFading() const { return fade.IsPlaying(); }

 private:
  void WhenStarted() override;
  void WhenDisabled() override;

  void LogTheTap() const;
  void ShowNextLayer();
  void DropLayers();

  /// How many layers are shown.
  int count = 0;
  /// Taps are ignored while it runs.
  Sequence fade;
  Ref<SoundSource> liftSound;
};

}  // namespace game
