#pragma once

#include <string>

#include "core/vocabulary.h"

namespace game {

/// Every change of scene goes through white. The overlay takes all taps while the old scene fades
/// out, and those of a new one fading in until the scene shows through.
class FadeManager final : public Component {
 public:
  static void FadeIn(float seconds);
  /// Fades to white, then loads the scene.
  static void FadeOut(float seconds, int buildIndex);
  static void FadeOut(float seconds, std::string sceneName);

  static bool IsFadingIn();
  static bool IsFadingOut();

 private:
  static void Init();
  static void StartFadeOut(float seconds);

  void EachFrame() override;
};

}  // namespace game
