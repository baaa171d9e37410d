/*
 * Runs an action from Play to its end. Play prepares at once and leaves the wait to a routine,
 * which then builds the storyboard into a new sequence whose last step, Finish, completes the
 * action or leaves for the clear scene.
 */
#include "actions/families/actions.h"

#include "core/stage_exit.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/registry.h"

namespace game {

template <class Base>
void Storyboarded<Base>::Play() {
  Prepare();
  this->Run(PerformAfterWait());
}

template <class Base>
Routine Storyboarded<Base>::PerformAfterWait() {
  co_await Seconds(staging.wait);
  Perform();
}

template <class Base>
void Storyboarded<Base>::Perform() {
  Sequence story = this->NewSequence();
  Storyboard(story);
  story.Do([this] { Finish(); });
}

template <class Base>
void Storyboarded<Base>::End(Ending ending) const {
  if (ending == Ending::Complete) return this->Complete();
  LeaveForClearScene(ending == Ending::LeaveStage ? Banners::Destroy : Banners::Keep);
}

// The template bodies are in this file, so a base that the header declares extern has to be
// instantiated here or it will not link.
template class Storyboarded<TouchAnimation>;
template class Storyboarded<AnswerAnimation>;
template class Storyboarded<WrongAnswerAnimation>;

void UseAction::Play() {
  useItemSound->Play();
  TouchAction::Play();
}

void CorrectAnswerAction::Play() {
  QuietAnswerAction::Play();
  LogInfo("{}", TypeName(typeid(*this)));
}

}  // namespace game
