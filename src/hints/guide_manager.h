#pragma once

#include "core/button_handler.h"
#include "core/item.h"
#include "core/language.h"

namespace game {

/// Greets a new game with the stage's opening, its goal and the pages on how to play, and the
/// mini-game with its poster.
class GuideManager final : public Component {
 public:
  static inline Instance<GuideManager> instance;

  /// The pages, and the goal's panel.
  Ref<SceneObject> guide;
  Ref<SceneObject> clear;
  Ref<SceneObject> minigameGuide;
  Ref<SceneObject> wanted;

  /// One for each page.
  Ref<SceneObject> tapHand;
  Ref<SceneObject> useItemHand;
  Ref<SceneObject> zoomItemHand;
  Ref<SceneObject> hintHand;
  Ref<SceneObject> swipeHand;
  /// The sample. Without a name it is an empty slot, for the page to draw into.
  Item item;

  void PlayTapGuideAnim() { tapGuideAnim.Restart(); }
  void PlayUseItemGuideAnim() { useItemGuideAnim.Restart(); }
  void PlayZoomItemGuideAnim() { zoomItemGuideAnim.Restart(); }
  void PlayUseHintGuideAnim() { useHintGuideAnim.Restart(); }
  void PlaySwipeGuideAnim() { swipeGuideAnim.Restart(); }

  /// Lends an empty inventory something to point at. It is never saved.
  void GetSampleItem();
  void RemoveSampleItem();

  /// From the side menu, which OpenSideMenu brings back afterwards.
  void ShowGuide();
  void OpenSideMenu();

  void Describe(Fields& fields) override;

 private:
  void WhenCreated() override;
  void WhenStarted() override;

  void BuildHandLoops();
  void IntroduceMiniGame();

  Sequence tapGuideAnim;
  Sequence useItemGuideAnim;
  Sequence zoomItemGuideAnim;
  Sequence useHintGuideAnim;
  Sequence swipeGuideAnim;
  bool removeSampleItem = false;
  /// Between the mini-game's notice and the poster that follows it by itself.
  bool posterOnItsWay = false;
  bool sideMenuOpen = false;
  Ref<SceneObject> sideMenu;
  Ref<SceneObject> openingAnim;
};

struct GuideText : Translations {
  void Describe(Fields& fields) { DescribeAsLabel(fields); }
};

/// States the goal on its object's text.
class ClearGuideText final : public Component {
 public:
  /// `findCharacter` goes ahead of the others, which count in this order. With none, it is escape.
  bool escapeRoom = false;
  bool findCharacter = false;
  bool findItem = false;
  bool openDoor = false;
  bool custom = false;
  /// In the order of the five above.
  List<GuideText> guideTexts;
  LanguageFonts fonts;

  void SetText();

  void Describe(Fields& fields) override;

 private:
  void WhenStarted() override { SetText(); }

  int Goal() const;
};

class ShowGuideButtonHandler final : public ButtonHandler {
  void OnClick() override;
};

}  // namespace game
