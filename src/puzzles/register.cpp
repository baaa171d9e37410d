/*
 * Adds the puzzle component types to the engine's registry, each under a string name.
 * RegisterPuzzles first calls GivePuzzleJobsToThePartsBelow and then adds the types one after
 * another; for two of them it also offers a method by name.
 */
#include "puzzles/register.h"

#include "engine/scene/registry.h"
#include "puzzles/answer_action.h"
#include "puzzles/cloud_input.h"
#include "puzzles/color_input.h"
#include "puzzles/for_the_parts_below.h"
#include "puzzles/high_input.h"
#include "puzzles/label.h"
#include "puzzles/mark_input.h"
#include "puzzles/mirrors.h"
#include "puzzles/order.h"
#include "puzzles/pattern.h"
#include "puzzles/rotate.h"
#include "puzzles/rotate_input.h"
#include "puzzles/scale_input.h"
#include "puzzles/slider.h"
#include "puzzles/sort.h"
#include "puzzles/sort_item.h"
#include "puzzles/supplements_manager.h"
#include "puzzles/switch.h"
#include "puzzles/wrong_answer_shake.h"

namespace game {

void RegisterPuzzles(Registry& registry) {
  GivePuzzleJobsToThePartsBelow();
  registry.Add<AnswerAction>("AnswerAction");
  registry.Add<WrongAnswerShake>("WrongAnswerShake");

  // The names are literals, so renaming a class leaves its registered name unchanged. SlotInput
  // and PictureInput, which several of these build on, get no entry of their own.
  registry.Add<Rotate>("Rotate");
  registry.Add<RotateInput>("RotateInput");
  registry.Add<ScaleInput>("ScaleInput");
  registry.Add<Slider>("Slider");
  registry.Add<ColorInput>("ColorInput");
  registry.Add<MarkInput>("MarkInput");
  registry.Add<HighInput>("HighInput");
  registry.Add<Label>("Label");
  registry.Add<Switch>("Switch");
  registry.Add<Sort>("Sort").Add<SortItem>("SortItem");
  registry.Add<Order>("Order").Offers("Input", &Order::Input);
  // The circles of a Pattern board carry a CircleIdentifier, so that type needs an entry too.
  registry.Add<Pattern>("Pattern").Add<CircleIdentifier>("CircleIdentifier");
  registry.Add<CloudInput>("CloudInput").Offers("Input", &CloudInput::Input);

  registry.Add<SupplementsManager>("SupplementsManager");
  registry.Add<RotateSupplements>("RotateSupplements");
  registry.Add<SortSupplements>("SortSupplements");
  registry.Add<SwitchSupplements>("SwitchSupplements");
}

}  // namespace game
