#pragma once

#include <string>

#include "core/touch_plays.h"

namespace game {

/// Whatever moves without a tap or an answer starting it: clue loops, ambient motion, openings,
/// get-item animations. A subclass builds `seq`; this class decides when that happens and when the
/// sequence runs, from the flags, the current view and the canvas it finds itself under.
///
/// A loop sits on its view's own object.
class Animation : public GetItemAction {
 public:
  /// Survives in a copy, which therefore builds and plays as soon as it is shown.
  bool ready = false;
  /// The class name with "Anim" appended, from the first build on.
  std::string playAnimName;
  float startDelay = 0.5f;
  List<SpriteRef> sprites;
  List<Color> colors;
  /// For each of `audios`; full volume if there are none.
  List<float> volumes;
  Ref<SpriteMask> spriteMask;
  /// Drawn in front of the particles, by a canvas of its own.
  Ref<SceneObject> cover;
  /// False while an action drives this loop's particles.
  bool particleManage = true;
  List<float> needFlagIDs;
  float removeFlagID = 0;
  /// The puzzle whose answer a clue loop gives away.
  Ref<SceneObject> refObj;
  Sequence seq;

  void Describe(Fields& fields) override;
  void Validate(Complaints& complaints) const override;

  void Ready();
  /// Sorts the particles, their mask and the cover in front of the view's canvas.
  void ReadyParticle();
  /// Builds `seq` if the flags allow it.
  void MakeAnim();
  /// Starts a built `seq` over after `startDelay`, if the flags allow it.
  void Play();

  /// Plays as the get-item animation of an item just given: made ready, shown, and built exactly
  /// once, whatever the flags. The caller locks the input and assigns `onComplete`.
  void PlayGetItem() override;
  bool PlaysInACopy() const override { return true; }
  void WhenOver(std::function<void()> then) override { onComplete = std::move(then); }

 protected:
  /// Makes `seq`: paused, unless it is to run at once.
  virtual void Build() = 0;
  virtual void ScheduleRestart();
  /// Builds whatever the flags say.
  void BuildNow();

  /// Calls back once the sound is silent, unless the view is left first. While one such wait for
  /// that source is pending, another is not begun.
  void Checking(const Ref<SoundSource>& audio, std::function<void()> callback);

  void WhenEnabled() override;
  void EachFrame() override;
  void WhenDisabled() override;

 private:
  struct Watch {
    Ref<SoundSource> audio;
    RoutineHandle wait;
  };

  bool FlagsAllow() const;
  bool IsForHintScreenOnly() const;
  void RestartAnim();
  void PlayOnClearScene();
  void RewindAndSilence();
  void ResetVolumes() const;

  List<Watch> watches;
  bool givingItem = false;
};

}  // namespace game
