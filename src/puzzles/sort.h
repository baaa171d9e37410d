#pragma once

#include "puzzles/slot_input.h"
#include "puzzles/sprite_sets.h"

namespace game {

/// A tray of numbered pieces: one tap lifts a piece, the next swaps it with another slot. A slot's
/// state is the piece it holds, or 0. Every change is saved. Taps arrive through SortItem.
class Sort final : public PictureInput, public SpriteSets {
 public:
  /// How far a piece is lifted, and how long that takes.
  float x = 0;
  float y = 0;
  float duration = 0;
  /// The pieces are hidden at load until these flags are set, and again once that one is.
  List<float> needFlagIDsForSup;
  float removeFlagIDForSup = 0;
  /// No piece is lifted.
  bool firstTouch = true;
  List<Vec2> startPositions;

  /// A piece is up, or on its way up.
  bool IsLifting() const { return !firstTouch || !animEnd; }

  void Ready() override;
  void ChangeSprite(int slot);
  /// Puts a new piece in an empty slot, and returns its picture for the caller to fade in.
  Ref<Image> Place(int slot, int piece);

  /// Brings `input` up to date and writes it to the save file, or with the solved step if it is the
  /// answer.
  void SaveInput();
  void LoadSortInput();
  void KeepAnswer() override { LoadSortInput(); }

  void Describe(Fields& fields) override;
  void Validate(Complaints& complaints) const override;

 private:
  void WhenDisabled() override;
  List<Ref<SceneObject>> FindSlots() const override { return ChildrenOf("SortImages"); }
  int StateCount(int slot) const override;
  void Show(int slot, int state) override;

  void Lift(int slot);
  void Drop(int slot);
  std::string SaveKey() const;
  void RestorePieces(const std::string& saved);

  /// The slot whose piece is lifted.
  int position = 0;
  Sequence lift;
};

/// Draws a tray, or its mirror: piece p in a place is picture p of that place's set. Nothing shows
/// until the need flags are set, nor once the remove flag is.
void ShowPieces(const List<Ref<SceneObject>>& places, const List<int>& pieces,
                const List<SpriteArray>& sets, const List<float>& needFlagIDs, float removeFlagID);

}  // namespace game
