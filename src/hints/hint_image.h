#pragma once

#include <string>

#include "hints/hint.h"

namespace game {

/// The hint screen. It lists the tiles of the step that is to be done next; an unlocked tile is a
/// live copy of the view it is about, and stays until that step is done or the scene ends.
class HintImage final : public Component {
 public:
  /// The listed step's position in the flag table; below 1 when there is none.
  static inline Static<int> hintFlag;
  /// Covers the answer's button until every other tile is open.
  static inline Static<Ref<SceneObject>> answerGuard;

  /// Entry k - 1 is for the flag at position k.
  List<Hint> hints;
  /// The tile that the unlock dialog is about; none once its step is done.
  int hintID = 0;
  static constexpr int kNoTile = -1;

  Ref<SceneObject> hintDialog;
  Ref<Button> closeButton;
  /// The paper, which is as large as the tiles need.
  Ref<SceneObject> hintBack;
  List<Ref<SceneObject>> hintButtons;
  /// Has one child for each open tile. Stage scripts know it by its name, "HintImage".
  Ref<SceneObject> hintImage;
  /// The offer of a video or coins, and what a tap on the guard explains.
  Ref<SceneObject> dialog;
  Ref<SceneObject> answerDialog;
  Ref<SoundSource> hintButtonSE;
  ClipRef hintButtonClip;

  /// The zoom: its dialog, the holder "HintUpImage", the view or item in it, and its heading.
  Ref<SceneObject> hintUpDialog;
  Ref<SceneObject> hintUpImage;
  Ref<SceneObject> hintUpObj;
  Ref<SceneObject> hintUpText;
  Ref<SceneObject> warpButton;

  Ref<SceneObject> imageTemplate;
  Ref<SceneObject> roundedImageTemplate;
  Ref<SceneObject> patternAnswerHand;
  SpriteRef hintMaskSprite;
  SpriteRef hintUpMaskSprite;
  SpriteRef commentSprite;
  LanguageFonts fonts;

  void HintButton();
  void CloseHintDialog();
  /// Offers to unlock that tile.
  void OpenDialog(int tile);
  void OpenAnswerDialog();
  void CloseHintUpDialog();
  /// Takes the player to the zoomed view, and closes nothing.
  void Warp();

  /// Of the listed step.
  const List<HintDetail>& Tiles() const;
  void ShowHint(int tile);
  /// What a video or coins buy: opens tile `hintID`, and lifts the guard if that leaves one closed.
  void UnlockChosenTile();
  void AllOpen();
  static void RemoveAnswerGuard();
  /// The listed step is done: the next starts with every tile locked.
  void ResetTiles();

  void Describe(Fields& fields) override;
  void Validate(Complaints& complaints) const override;

 private:
  void WhenCreated() override;
  void WhenEnabled() override;

  int ClosedTileCount() const { return Tiles().Count() - hintImage->ChildCount(); }
  void SetAnswerGuard(SceneObject& button);
  void AnimRestart();
  /// Closes the screen and all that lies over it, and forgets the tile on offer.
  void PutAway();

  Ref<SceneObject> AddTileMask(int tile) const;
  void HintView(SceneObject& mask, const HintDetail& detail) const;
  void HintItem(SceneObject& mask, const HintDetail& detail) const;
  void LabelForDebugging(SceneObject& copy, const std::string& viewName) const;
  Ref<SceneObject> AddBadge(SceneObject& mask, const SceneObject& look, Vec2 corner) const;
  void SetUseItem(SceneObject& mask, Item::Name item) const;
  void SetCommentMark(SceneObject& mask) const;
  /// Sets going all that moves in a tile, or in its zoom.
  List<Sequence> StartLoops(SceneObject& mask, const HintDetail& detail);

  void UpHint(SceneObject& mask, int tile);
  void ShowHeading(const HintDetail& detail) const;

  /// What a game view and an item's view are as large as.
  Ref<SceneObject> back1;
  Ref<SceneObject> itemInputs;
  Ref<SceneObject> debugManager;
  /// Of all open tiles: hands, highlights, badges and the answer.
  List<Sequence> loops;
  /// Empty for an item.
  Ref<SceneObject> zoomedView;
};

}  // namespace game
