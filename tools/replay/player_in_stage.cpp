// What a player knows about this game in particular: views, steps, items and puzzles.

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "core/busy.h"
#include "core/fade_manager.h"
#include "core/item_box.h"
#include "core/room.h"
#include "core/save_manager.h"
#include "core/scene_names.h"
#include "core/slot.h"
#include "puzzles/answer.h"
#include "replay/lookup.h"
#include "replay/player.h"

namespace replay {
namespace {

using namespace game;

/// The numbers that the packer gave this stage's "steps" or "items".
nlohmann::json Numbering(const char* kind) {
  // A stage without a "names" resource, or whose resource lacks this kind, yields an empty object,
  // so callers fall back to their own defaults instead of failing.
  const auto names = TheWorld().TextResource("names");
  return names ? nlohmann::json::parse(*names).value(kind, nlohmann::json::object())
               : nlohmann::json::object();
}

// Searches the stage's numbering backwards, from number to name, and falls back to the game's
// general name for an item that the stage does not number.
std::string NameInStage(Item::Name item) {
  // Kept in a variable because items() refers to the object that it walks; a temporary would be
  // gone before the loop ran.
  const nlohmann::json items = Numbering("items");
  for (const auto& [name, number] : items.items()) {
    if (number == static_cast<int>(item)) return name;
  }
  return std::string(NameOf(item));
}

// Turns a null instance into a Failure that names the current scene, so callers can use the
// reference without a check of their own.
template <class T>
T& InStage(Instance<T>& instance) {
  if (!instance) throw Failure(TheWorld().SceneName() + " is no stage's game scene");
  return *instance;
}

// Compares names as NameInStage gives them, the same that Items() lists. Empty slots have no
// itemData and are passed over; the first match wins.
Ref<Slot> SlotOf(std::string_view item) {
  for (const Ref<Slot>& slot : InStage(ItemBox::instance).slots) {
    if (slot->itemData && NameInStage(slot->itemData->name) == item) return slot;
  }
  throw Failure(fmt::format("the inventory holds no {}", item));
}

// Caps the waits on a puzzle's animation in TapInTurn and Press. Unlike WaitUntil, these loops
// simply go on when the time is up.
constexpr float kLongestPressSeconds = 10;

// True while a running puzzle under any root still has its input flag set. IsIdle needs this
// beside IsBusy, which does not tell of such a press.
bool IsAnyPressUnchecked() {
  return std::ranges::any_of(TheWorld().Roots(), [](const auto& root) {
    return std::ranges::any_of(root->template AllInTree<Answer>(), [](const auto& puzzle) {
      return puzzle->IsRunning() && puzzle->inputting;
    });
  });
}

}  // namespace

void Player::OpenStage(const std::string& stage) {
  StartIn(GameSceneOf(stage));
  WaitUntilIdle();
}

bool Player::IsIdle() const { return !IsBusy() && !IsAnyPressUnchecked(); }

// Rewrites the failure so that it names the cause. If BusyWith has nothing to report, the other
// half of IsIdle, a press still to be checked, is given as what held things up.
void Player::WaitUntilIdle() {
  try {
    WaitUntil([this] { return IsIdle(); }, "the game to be idle");
  } catch (const Failure&) {
    const std::string busy = BusyWith();
    throw Failure(fmt::format("waited in vain for {}", busy.empty()
                                                           ? "a press to be checked"
                                                           : busy + " to take taps again"));
  }
}

// The scene's name alone is not enough: the wait goes on until neither fade is running.
void Player::WaitForScene(std::string_view scene) {
  WaitUntil(
      [&] { return Scene() == scene && !FadeManager::IsFadingIn() && !FadeManager::IsFadingOut(); },
      fmt::format("the scene {}", scene));
}

void Player::TurnLeft() { Tap(*InStage(Room::instance).leftArrow); }
void Player::TurnRight() { Tap(*InStage(Room::instance).rightArrow); }
void Player::GoBack() { Tap(*InStage(Room::instance).backArrow); }

// A slot that is already selected is left alone, because a second tap on it is what Inspect uses.
// SlotOf runs first and fails without an ItemBox, so selectedSlot can then be read.
void Player::Select(std::string_view item) {
  WaitUntilIdle();
  if (const auto slot = SlotOf(item); slot != ItemBox::instance->selectedSlot) Tap(slot->Object());
}

// Select leaves the slot selected, whether or not it had to tap; the tap that follows is therefore
// one on a selected slot.
void Player::Inspect(std::string_view item) {
  Select(item);
  Tap(SlotOf(item)->Object());
}

// Waits while the puzzle around the object is still showing an earlier press, then taps. Blind
// play skips that wait, and an object outside any puzzle is tapped at once.
void Player::TapInTurn(SceneObject& object) {
  const Ref target = &object;
  const Ref<Answer> puzzle = object.Nearest<Answer>();
  for (float waited = 0;
       !blind && puzzle && puzzle->IsShowingAPress() && waited < kLongestPressSeconds;
       waited += kFrameSeconds) {
    Step();
  }
  Tap(*target);
}

// Each character is one button, read as a base 36 digit: "0a" taps button 0 and then button 10, so
// the puzzle needs at least 11 buttons.
void Player::Press(std::string_view name, std::string_view buttons) {
  WaitUntilIdle();
  const Ref<Answer> puzzle = Puzzle(name);
  if (!puzzle) throw Failure(fmt::format("no puzzle \"{}\" is in view", name));
  for (const char& symbol : buttons) {
    const Objects all = puzzle->Buttons();
    // Starts out of range, and from_chars leaves it untouched when the character is no digit, so
    // one test catches both bad characters and numbers that are too high.
    std::size_t index = all.size();
    std::from_chars(&symbol, &symbol + 1, index, 36);
    if (index >= all.size()) throw Failure(fmt::format("{} has no button {}", name, symbol));
    TapInTurn(*all[index]);
    // A press can solve or close the puzzle, so its disappearance or its end counts as checked
    // too.
    WaitUntil([&] { return !puzzle || !puzzle->IsRunning() || !puzzle->inputting; }, "the check");
  }
  // Some take the last press only once they have shown it, as clouds that close on a pick; one
  // who walked off before then would have to start again.
  for (float waited = 0; puzzle && puzzle->IsRunning() && !puzzle->animEnd && !puzzle->IsSolved() &&
                         waited < kLongestPressSeconds;
       waited += kFrameSeconds) {
    Step();
  }
}

// Looks only below the game and item dialog roots, and returns the first running puzzle in a
// matching tree. An empty result is no failure here; Press makes it one.
Ref<Answer> Player::Puzzle(std::string_view name) const {
  for (const auto& object : Matches(name)) {
    if (!IsUnder(*object, kGameRoot) && !IsUnder(*object, kItemDialogRoot)) continue;
    for (const auto& puzzle : object->AllInTree<Answer>()) {
      if (puzzle->IsRunning()) return puzzle;
    }
  }
  return {};
}

std::string Player::View() const {
  const auto view = Room::instance ? Room::instance->CurrentView() : nullptr;
  return view ? view->name : "";
}

// Takes a step by its name or by its number. A name that is not in the numbering leaves -1, and
// the text is then parsed as a number; an id without a flag is a Failure rather than "not done".
bool Player::IsDone(std::string_view step) const {
  const SaveManager& progress = InStage(SaveManager::instance);
  float id = Numbering("steps").value(std::string(step), -1.f);
  if (id < 0) std::from_chars(step.data(), step.data() + step.size(), id);
  if (progress.newFlags.PositionOf(id) < 0) {
    throw Failure(fmt::format("the stage has no step {}", step));
  }
  return progress.CheckEnableFlag(id);
}

// Ordered by flag number, which is why the number comes first in the pair; steps with equal
// numbers follow by name.
std::vector<std::string> Player::Steps() const {
  std::vector<std::pair<float, std::string>> flags;
  const nlohmann::json numbers = Numbering("steps");
  for (const auto& step : numbers.items())
    flags.emplace_back(step.value().get<float>(), step.key());
  std::ranges::sort(flags);
  std::vector<std::string> steps;
  for (auto& [flag, name] : flags) steps.push_back(std::move(name));
  return steps;
}

std::vector<std::string> Player::StepsUnseenOnWall() const {
  const nlohmann::json unseen = Numbering("unseenOnWall");
  // Numbering gives an empty object when the list is absent, and that would not convert to a
  // vector.
  return unseen.is_array() ? unseen.get<std::vector<std::string>>() : std::vector<std::string>();
}

// Without an ItemBox the list is empty, whereas SlotOf fails. Names come in slot order.
std::vector<std::string> Player::Items() const {
  std::vector<std::string> names;
  if (!ItemBox::instance) return names;
  for (const Ref<Slot>& slot : ItemBox::instance->slots) {
    if (slot->itemData) names.push_back(NameInStage(slot->itemData->name));
  }
  return names;
}

}  // namespace replay
