/*
 * Numbers a stage's steps and turns their tiles and texts into the flag table, the picture hints
 * and the text hints. The constructor numbers all the steps first, then AddHint reads each one:
 * ReadTile decides whether a tile shows an item or an object in a view or puzzle, and hands it to
 * ShowItem or ShowObject. These two also write into the Views and Items passed in, adding a hand
 * for each element that a tile points at. Both must therefore be filled before the steps are read,
 * and their facts taken afterwards.
 */
#include "pack/stage/steps.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "pack/project/translations.h"
#include "pack/stage/items.h"
#include "pack/stage/views.h"

namespace pack {
namespace {

// From the key that starts a tile to its `hintType`. A kind added here must also be named in
// ReadTile's error message.
const std::map<std::string, std::string> kTileKinds = {{"mystery", "Mystery"},
                                                       {"input", "Input"},
                                                       {"answer", "Answer"},
                                                       {"get", "GetItem"},
                                                       {"use", "UseItem"}};

/// The references of a tile are read from the object that it shows.
Value Within(const std::string& path, const Value& references, const std::string& prefix = "") {
  // With path "1a" and prefix "hand-", "lid" becomes "1a/hand-lid". A reference that starts with
  // '/' is kept as written.
  std::vector<Value> paths;
  for (const Value& reference : references.Items()) {
    const std::string& text = reference.AsText();
    paths.push_back(text.starts_with('/') ? reference : reference.Text(path + "/" + prefix + text));
  }
  return references.List(paths);
}

}  // namespace

std::map<std::string, double> NumberSteps(const Value& section, Problems& problems) {
  std::map<std::string, double> flags;
  double previous = 0;
  for (const Entry& step : section.Entries()) {
    // A step without a flag takes the next whole number: if the second of three steps names 2.5,
    // the flags are 1, 2.5 and 3.
    double flag = std::floor(previous) + 1;
    problems.Try([&] {
      if (step.key.TryNumber()) step.key.Fail("a step's name is a word, not a number");
      const Value id = step.value["flag"];
      if (id.IsNothing()) return;
      // Flags must rise strictly. As `previous` starts at 0, the first must be above 0, the value
      // that Facts() puts at the head of the flag table.
      if (id.AsNumber() <= previous) {
        id.Fail(fmt::format("flags rise from step to step, and the one before is {}", previous));
      }
      // Set only after the checks, so a step that fails one keeps its whole number and the steps
      // after it can still be numbered.
      flag = id.AsNumber();
    });
    flags[step.Name()] = previous = flag;
  }
  return flags;
}

Steps::Steps(const Value& section, Views& views, Items& items, Problems& problems)
    : origin(section), views(views), items(items), flags(NumberSteps(section, problems)) {
  for (const Entry& step : section.Entries()) {
    // The name is kept outside the Try, so a step whose hint is wrong still has its row in the
    // flag table.
    names.push_back(step.key);
    problems.Try([&] { AddHint(step); });
  }
}

void Steps::AddHint(const Entry& step) {
  step.value.AllowKeys({"flag", "tiles", "text", "unseenOnWall"}, "a step");
  if (const Value why = step.value["unseenOnWall"]; !why.IsNothing()) {
    // A single word such as "true" is refused, because a reason must contain a space. The reason
    // itself is not stored, only the step's name.
    if (!why.IsText() || why.AsText().find(' ') == std::string::npos) {
      why.Fail("unseenOnWall says in a few words why the change is too small to see from the wall");
    }
    unseenOnWall.push_back(step.Name());
  }
  std::vector<Value> tiles;
  for (const Value& tile : step.value["tiles"].Items()) tiles.push_back(ReadTile(tile));
  if (tiles.empty()) step.key.Fail(fmt::format("the step '{}' has no hint tiles", step.Name()));
  const Value text = step.value["text"];
  if (!IsTranslated(text)) {
    step.key.Fail(fmt::format("the step '{}' has no hint text in five languages", step.Name()));
  }
  // The text and the hint are added together, after the last check, so entry i of `texts` and
  // entry i of `hints` belong to the same step.
  texts.push_back(text);
  hints.push_back(step.key.Record({{"flagID", step.key}, {"hintDetail", step.key.List(tiles)}}));
}

Value Steps::ReadTile(const Value& tile) {
  const std::vector<Entry> entries = tile.Entries();
  // The first key gives the kind and its value the subject, so the order of keys in a tile
  // matters: {get: key, comment: c} is a "get" tile about "key".
  if (entries.empty() || !kTileKinds.contains(entries[0].Name())) {
    tile.Fail("a tile starts with mystery, input, answer, get or use");
  }
  const auto& [kind, subject] = entries[0];
  // An item and a puzzle may share a name. Input and answer tiles then mean the puzzle, and the
  // other kinds mean the item.
  const bool isAboutPuzzle = kind.AsText() == "input" || kind.AsText() == "answer";
  const bool showsItem =
      items.Has(subject.AsText()) && !(isAboutPuzzle && items.HasInput(subject.AsText()));

  // The keys allowed depend on what is shown, so `angle` on a tile that shows a view is an error
  // instead of being ignored.
  std::vector<std::string> keys = {kind.AsText(), "item", "comment", "point", "hands"};
  for (const char* key :
       showsItem ? std::vector{"angle", "offset", "anim"} : std::vector{"stress", "door"}) {
    keys.emplace_back(key);
  }
  tile.AllowKeys(keys, showsItem ? "a tile that shows an item" : "a tile that shows a view");
  // The "<<" key merges the fields from ShowItem or ShowObject into this record when it is
  // evaluated.
  return tile.Record({{"hintType", kind.Text(kTileKinds.at(kind.AsText()))},
                      {"useItem", tile["item"]},
                      {"comment", tile["comment"]},
                      {"<<", showsItem ? ShowItem(tile, subject) : ShowObject(tile, subject)}});
}

Value Steps::ShowItem(const Value& tile, const Value& item) {
  const std::vector<Value> offset = tile["offset"].Items();
  // The offset may be left out, but half of one is refused, since both entries are read below.
  if (!offset.empty() && offset.size() != 2) tile["offset"].Fail("expected [x, y]");
  const Value detail = tile.Record({{"hintItem", item},
                                    {"angle", tile["angle"]},
                                    {"offsetX", offset.empty() ? Value() : offset[0]},
                                    {"offsetY", offset.empty() ? Value() : offset[1]},
                                    {"hintItemAnim", tile["anim"]}});
  // Hands written out in the tile come first, then one made for each element in `point`.
  std::vector<Value> hands = tile["hands"].Items();
  for (const Value& element : tile["point"].Items()) hands.push_back(items.AddHand(element));
  return tile.Record({{"hintItemDetail", detail}, {"hands", tile.List(hands)}});
}

Value Steps::ShowObject(const Value& tile, const Value& subject) {
  const std::string& written = subject.AsText();
  // The holder is everything before the first '/', or the whole text if there is none: "1a/box" is
  // held by view "1a".
  const std::string holder = written.substr(0, written.find('/'));
  if (!views.Has(holder) && !items.HasInput(holder)) {
    subject.Fail(fmt::format("no view, item or puzzle in the item dialog is called '{}'", holder));
  }
  for (const Value& element : tile["point"].Items()) {
    const Value hand = element.Record({{"Hand", element.Record({{"at", element}})}});
    // Pointing at "lid" in "1a/box" gives view "1a" a child "./box" with a Hand at "lid". The
    // `hands` below then refer to it as "1a/box/hand-lid", so both spellings must change together.
    const Value below = element.Text("." + written.substr(holder.size()));
    const Value there =
        holder == written ? hand : element.Record({{"children", element.Map({{below, hand}})}});
    // If a view and a puzzle share the name, the view is used, here and in `path`.
    views.Has(holder) ? views.Extend(holder, there)
                      : items.ExtendInput(subject.Text(holder), there);
  }

  const std::string path = views.Has(holder) ? written : Items::InputPath(written);
  const std::vector<Value> door = Within(path, tile["door"]).Items();
  // The hands are two lists in one, made ones before written ones. Only the first `door` is used.
  return tile.Record(
      {{"hintImage", subject.Text(path)},
       {"hands", tile.List({Within(path, tile["point"], "hand-"), Within(path, tile["hands"])})},
       {"images", Within(path, tile["stress"])},
       {"doorTouch", door.empty() ? Value() : door[0]}});
}

Value Steps::Facts() const {
  // The table opens with flag 0, before any step, so it has one row more than `names`.
  std::vector<Value> table = {origin.Record({{"flagID", origin.Number(0)}})};
  for (const Value& name : names) table.push_back(name.Record({{"flagID", name}}));
  return origin.Record({{"steps", origin.List(names)},
                        {"flags", origin.List(table)},
                        {"hints", origin.List(hints)}});
}

std::string Steps::HintTexts() const {
  // The ordered type keeps the languages in the order of kLanguages, where plain json would sort
  // them.
  auto all = nlohmann::ordered_json::array();
  for (const Value& text : texts) {
    auto& translations = all.emplace_back();
    for (const char* language : kLanguages) {
      translations[language] = text[language].IsText() ? text[language].AsText() : "";
    }
  }
  // Invalid UTF-8 is written as the replacement character; by default dump() would throw.
  return nlohmann::ordered_json{{"hintText", all}}.dump(-1, ' ', false,
                                                        nlohmann::json::error_handler_t::replace);
}

}  // namespace pack
