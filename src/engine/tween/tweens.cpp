#include "engine/tween/tweens.h"

#include "engine/tween/timeline.h"

namespace engine {

Tweens::~Tweens() {
  for (const auto& timeline : timelines) timeline->ReleaseSteps();
}

Sequence Tweens::NewSequence(Entity& owner) {
  return Sequence(timelines.emplace_back(std::make_shared<Timeline>(owner)));
}

void Tweens::Advance(const Clock& clock) {
  // Sequences made by a callback join the end of the list and start with the next frame.
  for (std::size_t i = 0, count = timelines.size(); i < count; ++i) {
    Timeline& timeline = *timelines[i];
    timeline.FollowOwners();
    if (timeline.playing) timeline.Advance(timeline.realTime ? clock.realDelta : clock.delta);
  }
  std::erase_if(timelines, [](const auto& timeline) {
    if (timeline->discarded) timeline->ReleaseSteps();
    return timeline->discarded;
  });
}

void Tweens::KillAll() {
  for (const auto& timeline : timelines) timeline->Discard();
}

void Tweens::SetCapacity(int tweens, int sequences) { timelines.reserve(tweens + sequences); }

}  // namespace engine
