/*
 * Registers a clue loop that turns each digit into a sound and a doll's bob.
 */
#include "stages/Hinamatsuri/musicians.h"
#include "stages/Hinamatsuri/stage.h"

namespace Hinamatsuri {
namespace {

/// The five musicians play the answer.
class Goninbayashi final : public ClueLoop {
 public:
  Goninbayashi() : ClueLoop({.rest = 1.5f}) {}

 private:
  void ShowDigit(Sequence& story, int digit) override {
    // One digit indexes both lists, so ses[2] must be the note of transforms[2].
    Bob(story.Play(ses[digit]), transforms[digit]).Wait(0.5f);
  }
};

}  // namespace

void AddLoops(Registry& registry) { registry.Add<Goninbayashi>("Hinamatsuri.Goninbayashi"); }

}  // namespace Hinamatsuri
