/*
 * Adds a door's opening to a story, either by fading in its canvas or by swapping its sprite.
 */
#include "actions/families/door_steps.h"

#include "actions/families/steps.h"
#include "core/door.h"
#include "engine/audio/sound_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace game {

Sequence& FadeDoorOpen(Sequence& story, const Ref<Door>& door, float seconds) {
  return story.Play(door->doorSound).Launch(FadeIn(door->doorCanvas, seconds).Linear());
}

Sequence& SwapDoorOpen(Sequence& story, const Ref<Door>& door) {
  return story.Play(door->doorSound).Do(SetSprite(door->doorImage, door->openSprite)).Do([door] {
    // The children are looked up when the step runs, not when the story is built; those without an
    // image are passed over.
    for (const auto& content : door->doorImage->Object().Children()) {
      if (const auto image = content->Get<Image>()) image->color = kWhite;
    }
  });
}

}  // namespace game
