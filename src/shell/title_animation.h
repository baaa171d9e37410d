#pragma once

#include <string>

#include "core/action.h"

namespace game {

/// One of the title screen's animations, chosen by name and built on the first frame.
class TitleAnimation final : public Component {
 public:
  std::string playAnimName;
  List<Ref<Image>> images;
  List<Ref<SceneObject>> transforms;
  List<PathArray> pathArrays;
  float pathDuration = 0;
  List<Ref<SoundSource>> ses;
  List<ClipRef> audios;
  List<Ref<SceneObject>> objects;
  Sequence seq;

  void Describe(Fields& fields) override;

  /// Crosses the sky with its bells, two pictures taking turns.
  void Sled();
  /// A bubble swells and shrinks.
  void Sleep();
  /// The second of two poses comes and goes.
  void Swing();
  /// The same, three times in quick succession.
  void Jump();
  void TitleTextAnim();
  /// The tiles hop one after the other, then keep wiggling.
  void HouseAdAnim();
  /// Blinks the invitation, and from then on takes the tap.
  void StartButtonAnim();
  void StoreButtonAnim();
  void TitleButtonAnim();

 private:
  void WhenStarted() override;
  void EachFrame() override;

  /// An empty sequence that waits that long in real time before it plays.
  Sequence StartingIn(float realSeconds);
};

}  // namespace game
