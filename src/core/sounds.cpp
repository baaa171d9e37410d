/*
 * Reads the two sound preferences, and finds, makes and mutes effect sources accordingly. The
 * functions that make a source end in the AddEffectSource that takes a holder, which sets the clip
 * and the muting.
 */
#include "core/sounds.h"

#include "core/save_data.h"

namespace game {

bool IsMusicOn() { return SaveData::GetBool(kMusicSwitch, true); }
bool AreEffectsOn() { return SaveData::GetBool(kEffectsSwitch, true); }

Ref<SoundSource> SharedSound(std::string_view name) {
  return TheWorld().Need("SE")->Child(name)->Need<SoundSource>();
}

Ref<SoundSource> AddEffectSource(const ClipRef& clip) {
  return AddEffectSource(clip, *TheWorld().Need("_SE"));
}

Ref<SoundSource> AddEffectSource(const ClipRef& clip, SceneObject& holder) {
  const auto source = holder.Add<SoundSource>();
  source->clip = clip;
  // PlaySE mutes only the sources that exist when it runs, so one added later has to take the
  // switch's state here.
  source->muted = !AreEffectsOn();
  return source;
}

void EnsureEffectSource(Ref<SoundSource>& source, const ClipRef& clip) {
  // A source that is already set is kept, and without a clip none is made.
  if (source || !clip) return;
  if (const auto holder = TheWorld().Find("_SE")) {
    source = AddEffectSource(clip, *holder);
  } else {
    LogWarning("_SE オブジェクトが見つかりませんでした");
  }
}

void MuteSoundsBelow(const SceneObject& group, bool mute) {
  for (const auto& object : group.Descendants()) {
    if (const auto source = object->Get<SoundSource>()) source->muted = mute;
  }
}

}  // namespace game
