/*
 * Runs a tray on which two taps swap what two slots hold, and keeps the result across sessions.
 * Ready must come first, since it records the home positions and groups the sprites that Show and
 * ShowPieces index. From then on `firstTouch` and `animEnd` decide what a tap does: it lifts,
 * drops or is ignored. A drop changes `nows`, redraws both slots, saves, and only then has the
 * answer judged. Loading goes the other way, from the saved text through RestorePieces into `nows`
 * and onto the screen.
 */
#include "puzzles/sort.h"

#include <algorithm>
#include "core/game_manager.h"
#include "core/save_data.h"
#include "core/save_manager.h"
#include "engine/audio/sound_source.h"
#include "engine/ui/image.h"
#include "puzzles/sort_item.h"

namespace game {

void Sort::Describe(Fields& fields) {
  PictureInput::Describe(fields);
  DescribeSets(fields);
  fields("x", x)("y", y)("duration", duration)("startPositions", startPositions);
  fields("needFlagIDsForSup", needFlagIDsForSup)("removeFlagIDForSup", removeFlagIDForSup);
}

void Sort::Validate(Complaints& complaints) const {
  const int slotCount = FindSlots().Count();
  // StateCount indexes the sets by slot, so with too few sets the checks stop here.
  if (!ValidateSets(slotCount, complaints)) return;
  PictureInput::Validate(complaints);
  if (nows.Count() != slotCount) complaints.push_back("it needs a starting piece, or 0, per slot");

  const auto items = Object().Get<SortItem>();
  if (!items) return complaints.push_back("without a SortItem it takes no taps");

  // The pieces on the tray and those the items bring must together be the answer's, in any order.
  // With `nows` 1, 0, 2, an item for piece 3 and the answer "321", "1023" loses its 0 and "123" is
  // a permutation of "321".
  std::string pieces;
  for (const int piece : nows) pieces += Spell(piece);
  for (const int piece : items->itemIndexes) pieces += Spell(piece);
  std::string wanted = answer;
  std::erase(pieces, '0');
  std::erase(wanted, '0');
  if (!std::ranges::is_permutation(pieces, wanted)) {
    complaints.push_back(
        fmt::format("the answer \"{}\" cannot be laid with the pieces {}", answer, pieces));
  }
}

void Sort::Ready() {
  CollectSlots();
  startPositions = ReleaseSlots();
  GroupSprites();
  if (const auto items = Object().Get<SortItem>()) {
    WireButtons([items](int slot) { items->UseSortItem(slot); });
  }
}

void Sort::ChangeSprite(int slot) {
  if (!animEnd) return;
  inputSE->Play();
  if (firstTouch) {
    Lift(slot);
  } else {
    Drop(slot);
  }
}

// `firstTouch` stays true until the movement ends, while `animEnd` is false and ChangeSprite drops
// further taps.
void Sort::Lift(int slot) {
  animEnd = false;
  position = slot;
  lift = Animate(MoveBy(slots[slot], {x, y}, duration)).OnComplete([this] {
    firstTouch = false;
    animEnd = true;
  });
}

void Sort::Drop(int slot) {
  firstTouch = true;
  // With `nows` 1, 0, 2, a lift from slot 0 and a drop on slot 2 give 2, 0, 1. Dropping on the
  // lifted slot swaps it with itself, and Show just puts it back home.
  std::swap(nows[slot], nows[position]);
  Show(position, nows[position]);
  Show(slot, nows[slot]);
  SaveInput();
  Check();
}

Ref<Image> Sort::Place(int slot, int piece) {
  nows[slot] = piece;
  Show(slot, piece);
  // Show sets the whole colour, so the alpha can be cleared only after it.
  Picture(slot)->color.a = 0;
  return Picture(slot);
}

void Sort::WhenDisabled() {
  lift.Kill();
  // IsLifting reads the two flags that are reset below, so it has to be asked first.
  if (IsLifting()) slots[position]->SetPosition(startPositions[position]);
  firstTouch = true;
  animEnd = true;
}

std::string Sort::SaveKey() const {
  return GameManager::instance->stageName + "_Sort_" + Object().name;
}

void Sort::SaveInput() {
  RebuildInput();
  SaveData::SetString(SaveKey(), input);
  // The pieces that solve the tray reach the disk with the step that they solve: were the app to
  // die while they are being judged, the tray would come back solved, with nothing left to check.
  if (input != answer) SaveData::Save();
}

void Sort::LoadSortInput() {
  const std::string key = SaveKey();
  const std::string olderKey = GameManager::instance->stageName + Object().name;
  if (SaveData::ContainsKey(olderKey)) {
    SaveData::RenameKey(olderKey, key);
    SaveData::Save();
  }
  if (SaveData::ContainsKey(key)) RestorePieces(SaveData::GetString(key));
  ShowPieces(slots, nows, spriteArray, needFlagIDsForSup, removeFlagIDForSup);
}

// Takes the saved text whole or not at all; on a misfit `nows` keeps its pieces. With three slots
// of two pictures each, "120" fits, "130" fails because 3 is not below the state count of 3, and
// "12" fails on its length. An unreadable symbol becomes -1 and fails the range.
void Sort::RestorePieces(const std::string& saved) {
  List<int> pieces;
  for (const std::string& symbol : Symbols(saved)) pieces.push_back(Read(symbol).value_or(-1));

  bool fits = pieces.size() == slots.size();
  for (int slot = 0; fits && slot < slots.Count(); ++slot) {
    fits = pieces[slot] >= 0 && pieces[slot] < StateCount(slot);
  }
  if (fits) {
    nows = pieces;
  } else {
    LogError("{}: \"{}\" is no state of this tray, which starts afresh", SaveKey(), saved);
  }
}

// Four pictures make five states, 0 to 4, as 0 is the empty slot.
int Sort::StateCount(int slot) const { return Sets()[slot].sprites.Count() + 1; }

void Sort::Show(int slot, int state) {
  slots[slot]->SetPosition(startPositions[slot]);
  ShowNumbered(*Picture(slot), spriteArray[slot].sprites, state);
}

void ShowPieces(const List<Ref<SceneObject>>& places, const List<int>& pieces,
                const List<SpriteArray>& sets, const List<float>& needFlagIDs, float removeFlagID) {
  const SaveManager& flags = *SaveManager::instance;
  const bool inSight = (needFlagIDs.empty() || flags.CheckNeedFlagIDs(needFlagIDs)) &&
                       !flags.CheckEnableFlag(removeFlagID);
  for (int slot = 0; slot < places.Count(); ++slot) {
    Image& picture = *places[slot]->Need<Image>();
    if (!sets[slot].sprites.empty()) ShowNumbered(picture, sets[slot].sprites, pieces[slot]);
    // This follows ShowNumbered, which would otherwise set the colour back to visible.
    if (!inSight) picture.color = kClearWhite;
  }
}

}  // namespace game
