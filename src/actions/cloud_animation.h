#pragma once

#include <functional>

#include "core/touch_plays.h"

namespace game {

/// The thought bubble in which a touch region shows the item it needs.
class CloudAnimation final : public NeededItemBubble {
 public:
  using OnCompleteDelegate = std::function<void()>;

  OnCompleteDelegate onComplete;
  /// The bubble. Its first child shows the item.
  Ref<CanvasGroup> cloudImage;
  /// Played in place of the usual sound.
  ClipRef cloudAudio;

  void Describe(Fields& fields) override;
  void Cloud() override;
  void WhenOver(std::function<void()> then) override { onComplete = std::move(then); }

 private:
  void WhenStarted() override;

  Ref<Image> cloudItemImage;
  Ref<SoundSource> cloudSound;
};

}  // namespace game
