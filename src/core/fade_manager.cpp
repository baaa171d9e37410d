/*
 * Covers the scene with a white sheet and moves its opacity a little each frame, down to uncover a
 * scene or up to hide it and then load the next. The overlay is built on demand, while the numbers
 * live in the static `fade` and so outlast the scene. FadeIn relies on this: it leaves `alpha`
 * alone and counts down from the 1 of the finished fade out.
 */
#include "core/fade_manager.h"

#include <variant>

#include "core/scene_names.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace game {
namespace {

/// The overlay goes with its scene; this is what carries a fade over into the next.
struct Fade {
  Ref<Canvas> fadeCanvas;
  Ref<Image> fadeImage;
  Ref<HitTester> blocker;
  float alpha = 0;
  bool isFadeIn = false;
  bool isFadeOut = false;
  float fadeTime = 1;
  std::variant<int, std::string> nextScene = kGameSceneIndex;
};

Static<Fade> fade;

/// A scene fading in takes taps once it shows through more than the white does.
constexpr float kSeenThrough = 0.5f;

}  // namespace

bool FadeManager::IsFadingIn() { return fade->isFadeIn; }
bool FadeManager::IsFadingOut() { return fade->isFadeOut; }

void FadeManager::Init() {
  const auto overlay = TheWorld().AddRoot("CanvasFade");
  fade->fadeCanvas = overlay->Add<Canvas>();
  fade->fadeCanvas->overlay = true;
  fade->fadeCanvas->order = 100;
  fade->blocker = overlay->Add<HitTester>();
  overlay->Add<FadeManager>();

  const auto sheet = overlay->AddChild("ImageFade");
  sheet->size = {9999, 9999};
  fade->fadeImage = sheet->Add<Image>();
}

void FadeManager::FadeIn(float seconds) {
  // The reference is empty in a scene that has no overlay yet, so each scene gets its own on first
  // use.
  if (!fade->fadeImage) Init();
  fade->fadeImage->color = kWhite;
  fade->blocker->SetEnabled(true);
  fade->isFadeIn = true;
  fade->fadeTime = seconds;
}

void FadeManager::FadeOut(float seconds, int buildIndex) {
  fade->nextScene = buildIndex;
  StartFadeOut(seconds);
}

void FadeManager::FadeOut(float seconds, std::string sceneName) {
  fade->nextScene = std::move(sceneName);
  StartFadeOut(seconds);
}

void FadeManager::StartFadeOut(float seconds) {
  if (!fade->fadeImage) Init();
  fade->fadeImage->color = kClearWhite;
  fade->fadeCanvas->SetEnabled(true);
  fade->blocker->SetEnabled(true);
  fade->isFadeOut = true;
  fade->fadeTime = seconds;
}

void FadeManager::EachFrame() {
  if (!fade->isFadeIn && !fade->isFadeOut) return;
  // At 0.02 seconds a frame, a fade of 1 second moves by 0.02 and takes about 50 frames. A time of
  // zero or less gives 1, which finishes in one frame and avoids the division.
  const float change = fade->fadeTime > 0 ? TheWorld().Time().delta / fade->fadeTime : 1;

  if (fade->isFadeIn) {
    fade->alpha -= change;
    fade->blocker->SetEnabled(fade->alpha >= kSeenThrough);
    if (fade->alpha <= kInstant) {
      fade->isFadeIn = false;
      fade->alpha = 0;
      fade->fadeCanvas->SetEnabled(false);
    }
  } else {
    fade->alpha += change;
    if (fade->alpha >= 1 - kInstant) {
      fade->isFadeOut = false;
      fade->alpha = 1;
      // `nextScene` holds either a build index or a name, and visit picks the LoadScene that fits.
      std::visit([](const auto& scene) { TheWorld().LoadScene(scene); }, fade->nextScene);
    }
  }
  fade->fadeImage->color = kWhite.WithAlpha(fade->alpha);
}

}  // namespace game
