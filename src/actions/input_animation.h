#pragma once

#include "actions/sprite_array.h"
#include "core/action.h"

namespace game {

class Door;

/// The feedback of one press on an ordered-press input or a switch row.
class InputAnimation : public Action {
 public:
  List<Ref<Image>> animImages;
  /// Each slot's pictures, by state.
  List<SpriteArray> spriteArray;
  List<Ref<Door>> doors;
  /// The latest ordered press.
  Sequence seq;

  void Describe(Fields& fields) override;

  /// Adds the press, silently, to the hint screen's replay of the answer.
  virtual void ReadyAnswerAnim(int /*inputPosition*/, Sequence& /*answerAnim*/) {}
  /// A switch has turned to the state `nows`. Ends with `onComplete`.
  virtual void Play(int /*inputPosition*/, int /*nows*/) {}
  /// Builds an ordered press into `seq`, which the input plays and sees to its end.
  virtual void Play(int /*inputPosition*/) {}

  void ReadySE() { ReadySharedSounds(); }

 protected:
  void WhenCreated() override { ReadySE(); }
};

}  // namespace game
