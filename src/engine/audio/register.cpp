/*
 * Registers SoundSource under its class name, and offers its Play and Stop by name.
 */
#include "engine/audio/register.h"

#include "engine/audio/sound_source.h"
#include "engine/scene/registry.h"

namespace engine {

void RegisterAudio(Registry& registry) {
  registry.Add<SoundSource>("SoundSource")
      .Offers("Play", &SoundSource::Play)
      .Offers("Stop", &SoundSource::Stop);
}

}  // namespace engine
