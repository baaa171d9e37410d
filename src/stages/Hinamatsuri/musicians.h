#pragma once

#include "stages/vocabulary.h"

namespace Hinamatsuri {

/// A musician doll bobs as it plays its note.
inline game::Sequence& Bob(game::Sequence& story, const game::Ref<game::SceneObject>& musician) {
  return story.Then(ScaleTo(musician, 0.85f, 0.2f)).Then(ScaleTo(musician, 1, 0.2f));
}

}  // namespace Hinamatsuri
