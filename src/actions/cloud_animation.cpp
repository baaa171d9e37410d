/*
 * Shows the needed item in a bubble. Starting picks the sound and puts the item's sprite on the
 * bubble's first child; Cloud then plays the sound, fades the bubble in and out, and reports back.
 */
#include "actions/cloud_animation.h"

#include "core/item.h"
#include "core/sounds.h"
#include "core/touch_manager.h"
#include "engine/audio/sound_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace game {

void CloudAnimation::Describe(Fields& fields) {
  fields("cloudImage", cloudImage)("cloudAudio", cloudAudio);
}

void CloudAnimation::WhenStarted() {
  cloudSound = cloudAudio ? AddEffectSource(cloudAudio) : SharedSound("cloud");

  const auto needed = ItemGenerator::instance->Spawn(Object().Need<TouchManager>()->useItemName);
  if (!needed) throw Fault("the cloud has no item to show");
  cloudItemImage = cloudImage->Object().ChildAt(0)->Need<Image>();
  cloudItemImage->sprite = needed->sprite;
  cloudItemImage->color = kWhite;
}

void CloudAnimation::Cloud() {
  cloudSound->Play();
  Sequence story = NewSequence();
  story.Then(FadeIn(cloudImage, 0.7f)).Wait(0.5f).Then(FadeOut(cloudImage, 0.5f));
  // The callback is read when this step runs, so one set while the bubble is still showing is the
  // one called.
  story.Do([this] {
    if (onComplete) onComplete();
  });
}

}  // namespace game
