/*
 * Takes the words of one expectation, finds the look that the first word names in a table, and
 * repeats that look while stepping the game until the answer is the wanted one or patience runs
 * out. A look only reports a Finding, so waiting, negation and failure are all decided in Await.
 * Logged errors are the exception: they are taken from the player at once, without stepping.
 */
#include "replay/expectations.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "core/save_data.h"
#include "replay/lookup.h"
#include "replay/player.h"

namespace replay {
namespace {

// A game that has been idle this long without a break is not expected to change any more; a busy
// one may use up all of kPatienceSeconds.
constexpr float kIdlePatienceSeconds = 5;
constexpr int kFramesBetweenLooks = 3;

struct Finding {
  bool holds;
  /// How things stand, for the message.
  std::string fact;
};

struct Expectation {
  enum class Takes { One, EachOfSeveral, Two, OneOrTwo, Any };

  // How many words the look needs. EachOfSeveral means that the look reads only the first word,
  // and that Expect calls it for one word at a time.
  Takes takes;
  Finding (*look)(Player&, const Words&);
};

Finding Compare(std::string_view what, const std::string& actual, const std::string& wanted) {
  return {actual == wanted, fmt::format("{} is \"{}\"", what, actual)};
}

Finding Whether(bool holds, std::string_view subject, std::string_view quality) {
  return {holds, fmt::format("{} is {}{}", subject, holds ? "" : "not ", quality)};
}

Finding InventoryIs(bool holds, const Player& player) {
  return {holds, fmt::format("the inventory is [{}]", fmt::join(player.Items(), " "))};
}

Finding Shown(Player& player, const Words& words) {
  if (Matches(words[0]).empty()) return {false, fmt::format("there is no \"{}\"", words[0])};
  return Whether(player.IsShown(words[0]), words[0], "shown");
}

/// A misspelt name must not pass for something hidden.
Finding Hidden(Player& player, const Words& words) {
  const Finding shown = Shown(player, words);
  return {!shown.holds && !Matches(words[0]).empty(), shown.fact};
}

Finding TextHolds(Player& player, const Words& words) {
  // TextOf throws for an unknown name, which would end the wait at once. The finding from Shown
  // lets Await look again, in case the object is still to come.
  if (Matches(words[0]).empty()) return Shown(player, words);
  const std::string text = player.TextOf(words[0]);
  return {text.find(words[1]) != text.npos, fmt::format("the text is \"{}\"", text)};
}

Finding Saved(Player&, const Words& words) {
  const bool isSaved = game::SaveData::ContainsKey(words[0]);
  // With a value to compare, a missing key is still reported as not saved, rather than as some
  // value that differs.
  if (!isSaved || words.size() == 1) return Whether(isSaved, words[0], "saved");
  return Compare(words[0], game::SaveData::GetString(words[0]), words[1]);
}

Finding Heard(Player& player, const Words& words) {
  const Words heard = player.sounds.Heard();
  return {std::ranges::count(heard, words[0]) > 0,
          fmt::format("what was heard is [{}]", fmt::join(heard, " "))};
}

using enum Expectation::Takes;

// clang-format off
const std::map<std::string, Expectation> kExpectations = {
    {"scene", {One, [](Player& p, const Words& w) { return Compare("it", p.Scene(), w[0]); }}},
    {"view", {One, [](Player& p, const Words& w) { return Compare("it", p.View(), w[0]); }}},
    {"done", {EachOfSeveral, [](Player& p, const Words& w) {
       return Whether(p.IsDone(w[0]), w[0], "done"); }}},
    {"item", {EachOfSeveral, [](Player& p, const Words& w) {
       return InventoryIs(std::ranges::count(p.Items(), w[0]) > 0, p); }}},
    {"items", {Any, [](Player& p, const Words& w) {
       // Order does not matter but number does: two equal words need two such items. No words at
       // all means that the inventory must be empty.
       return InventoryIs(std::ranges::is_permutation(p.Items(), w), p); }}},
    {"tappable", {EachOfSeveral, [](Player& p, const Words& w) {
       return Whether(p.CanTap(w[0]), w[0], "tappable"); }}},
    {"shown", {EachOfSeveral, Shown}},
    {"hidden", {EachOfSeveral, Hidden}},
    {"text", {Two, TextHolds}},
    {"saved", {OneOrTwo, Saved}},
    {"heard", {EachOfSeveral, Heard}},
};
// clang-format on

bool Accepts(Expectation::Takes takes, std::size_t count) {
  // No words suit only Any, one word suits all but Two, two words suit all but One, and three or
  // more suit only EachOfSeveral and Any.
  return takes == Any || (takes == EachOfSeveral && count > 0) || (count == 1 && takes != Two) ||
         (count == 2 && takes != One);
}

std::string TakeFirst(Words& words) {
  if (words.empty()) throw Failure("expect what?");
  std::string first = std::move(words.front());
  words.erase(words.begin());
  return first;
}

void Await(Player& player, const Expectation& expectation, const Words& words, bool wanted) {
  constexpr float kPause = kFramesBetweenLooks * kFrameSeconds;
  for (float waited = 0, idleFor = 0;; waited += kPause) {
    const bool isIdle = player.IsIdle();
    const bool isLastLook = waited >= kPatienceSeconds || idleFor >= kIdlePatienceSeconds;
    // A busy game is not judged, as its state may be halfway through a change. The last look is
    // taken even so, because its fact goes into the failure message.
    if (isIdle || isLastLook) {
      const Finding finding = expectation.look(player, words);
      if (finding.holds == wanted && isIdle) return;
      if (isLastLook) throw Failure(finding.fact + (isIdle ? "" : ", and the input stays locked"));
    }
    // Any busy look starts the idle time again from zero, so short pauses between animations do
    // not add up.
    idleFor = isIdle ? idleFor + kPause : 0;
    player.Step(kFramesBetweenLooks);
  }
}

}  // namespace

void Expect(Player& player, Words words) {
  std::string kind = TakeFirst(words);
  if (kind == "error") {
    const std::string text = fmt::format("{}", fmt::join(words, " "));
    if (player.TakeErrors(text) == 0) throw Failure("no such error was logged");
    return;
  }
  const bool wanted = kind != "not";
  if (!wanted) kind = TakeFirst(words);

  const auto found = kExpectations.find(kind);
  if (found == kExpectations.end()) throw Failure(fmt::format("cannot expect \"{}\"", kind));
  const Expectation& expectation = found->second;
  if (!Accepts(expectation.takes, words.size())) throw Failure("too few words, or too many");

  if (expectation.takes == EachOfSeveral) {
    // Each word gets a full wait of its own, and the ones before it are not looked at again. With
    // "not", every one of them must fail to hold.
    for (const std::string& word : words) Await(player, expectation, {word}, wanted);
  } else {
    Await(player, expectation, words, wanted);
  }
  // Cleared only after the last word, so one line can name several sounds, and the next line about
  // sounds starts from an empty list.
  if (kind == "heard") player.sounds.Clear();
}

}  // namespace replay
