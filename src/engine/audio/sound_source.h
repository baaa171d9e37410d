#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/clip.h"
#include "engine/audio/sound_output.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays a clip. It keeps time by the World's unscaled clock, so it behaves the same whether or not
/// there is a sound device. It falls silent when it is switched off or its object is deactivated.
class SoundSource final : public Component {
 public:
  /// A change of clip counts from the next Play; the rest at once.
  ClipRef clip;
  float volume = 1;
  /// A muted source still plays, unheard.
  bool muted = false;
  bool loops = false;
  bool playsWhenEnabled = false;

  void Describe(Fields& fields) override;

  /// Starts the clip over. Without a clip, or while the source is not running, nothing plays.
  void Play() { PlayFrom(0); }
  void PlayFrom(float seconds);
  /// Adds one playing of any clip to what is sounding already.
  void PlayOnce(ClipRef extra);
  void Stop();

  bool IsPlaying() const;
  /// Seconds into the clip that Play started; 0 once it has stopped.
  float Position() const;

 private:
  friend std::vector<Voice> CurrentVoices();

  struct Take {
    std::uint64_t id;
    ClipRef clip;
    double startedAt;
    bool isExtra;
  };

  void WhenEnabled() override;
  void WhenDisabled() override { Stop(); }
  void EachFrame() override;

  void Begin(ClipRef played, float from, bool isExtra);
  bool Loops(const Take& take) const { return loops && !take.isExtra; }
  bool IsOver(const Take& take) const;
  float PositionOf(const Take& take) const;

  std::vector<Take> takes;
};

/// Stops every source. An advertisement has had the speakers; the game restarts what it wants back.
void ResetAudio();

}  // namespace engine
