#pragma once

#include <string_view>

#include "core/vocabulary.h"
#include "engine/audio/sound_source.h"

namespace game {

/// The player's two switches, by their names in the preferences. Both are on until switched off.
inline constexpr std::string_view kMusicSwitch = "BGM";
inline constexpr std::string_view kEffectsSwitch = "SE";

bool IsMusicOn();
bool AreEffectsOn();

/// One of the scene's sounds under "SE": "correct", "getItem", "useItem", "room"...
Ref<SoundSource> SharedSound(std::string_view name);

/// A new source for the clip, waiting to be played and muted if effects are off. Without a holder
/// it goes on "_SE", where the side menu's switch reaches it.
Ref<SoundSource> AddEffectSource(const ClipRef& clip);
Ref<SoundSource> AddEffectSource(const ClipRef& clip, SceneObject& holder);

/// Makes a source on "_SE" for a component that was given only a clip. In a scene without that
/// holder it warns, and `source` stays empty.
void EnsureEffectSource(Ref<SoundSource>& source, const ClipRef& clip);

/// Mutes or unmutes the source of every object below `group`.
void MuteSoundsBelow(const SceneObject& group, bool mute);

}  // namespace game
