#pragma once

#include <string>
#include <string_view>

#include "actions/animation.h"

namespace game {

/// The frame around a loop's storyboard. The two waits are part of every cycle.
struct Cycle {
  float leadIn = 0;
  float rest = 0;
  int repeats = kForever;
  Loop kind = Loop::Restart;
};

/// Something that keeps moving on a view, or in a title or clear scene.
class AmbientLoop : public Animation {
 protected:
  explicit AmbientLoop(Cycle cycle = {}) : cycle(cycle) {}

  /// Runs once for the scene, and once in each copy of the view. Whatever it does besides adding
  /// steps happens then and there.
  virtual void Storyboard(Sequence& story) = 0;

  /// A step that keeps the sound going: whenever it is found silent, it fades in again and loops.
  std::function<void()> KeepHumming(const Ref<SoundSource>& sound);

 private:
  void Build() final;

  Cycle cycle;
};

/// A loop that acts out digits: its own, or else the answer of the puzzle on `refObj`.
class ClueLoop : public AmbientLoop {
 protected:
  explicit ClueLoop(Cycle cycle) : AmbientLoop(cycle) {}
  ClueLoop(std::string_view digits, Cycle cycle) : AmbientLoop(cycle), digits(digits) {}

  virtual std::string Digits() const;
  virtual void BeforeDigits(Sequence& /*story*/) {}
  virtual void ShowDigit(Sequence& story, int digit) = 0;
  virtual void AfterDigits(Sequence& /*story*/) {}

 private:
  void Storyboard(Sequence& story) final;

  std::string_view digits;
};

/// Plays once over the item dialog as an item is obtained, and at no other time.
class GetItemAnimation : public Animation {
 protected:
  virtual void Storyboard(Sequence& story) = 0;
  /// The storyboard's last step.
  virtual void Finish() { Complete(); }

 private:
  void Build() final;
  void WhenEnabled() final {}
  void EachFrame() final {}
};

}  // namespace game
