/*
 * Turns the `items` section into one template per item, and gathers the touches, inputs, pictures
 * and particles written inside items and their angles into tables for the whole stage. The
 * constructor numbers the items and then reads them; on the way TakeObjects moves nested objects
 * into the shared `objects` map, while the templates keep paths to touches and inputs. Steps adds
 * hands and further input descriptions afterwards, so Facts must be called once the steps are
 * built.
 */
#include "pack/stage/items.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace pack {
namespace {

// Number n has the member at index n - 1, so 3 is "three". Numbers() reads the table the other way
// round.
constexpr std::array<const char*, 30> kMembers = {
    "one",        "two",       "three",       "four",        "five",        "six",
    "seven",      "eight",     "nine",        "ten",         "eleven",      "twelve",
    "thirteen",   "fourteen",  "fifteen",     "sixteen",     "seventeen",   "eighteen",
    "nineteen",   "twenty",    "twentyone",   "twentytwo",   "twentythree", "twentyfour",
    "twentyfive", "twentysix", "twentyseven", "twentyeight", "twentynine",  "thirty"};

// Gives only the paths, in the order written; TakeObjects files the touches themselves. Each path
// carries the place of its touch's key, so that errors point there.
std::vector<Value> TouchPaths(const Value& description) {
  std::vector<Value> paths;
  for (const Entry& touch : description["touches"].Entries()) {
    paths.push_back(touch.key.Text("ItemTouches/" + touch.Name()));
  }
  return paths;
}

}  // namespace

Items::Items(const Catalog& catalog, Problems& problems) : origin(catalog.Section("items")) {
  // `sheet` points into the catalog, which must therefore outlive this object. It stays null when
  // there is no sheet called "items", and the methods below check for that.
  if (catalog.sheets.contains("items")) sheet = &catalog.sheets.at("items");
  problems.Try([&] {
    Number(origin.Entries(), problems);
    for (const Entry& item : origin.Entries()) {
      problems.Try([&] { templates.push_back(ReadItem(item)); });
    }
  });
}

/// Items that name their number go first; the others fill the gaps in order.
void Items::Number(const std::vector<Entry>& items, Problems& problems) {
  // For items a, b with number 1, and c, the first loop gives b "one"; the second gives a "two"
  // and c "three".
  std::vector<std::string> unused(kMembers.begin(), kMembers.end());
  for (const Entry& item : items) {
    if (!item.value.Has("number")) continue;
    problems.Try([&] {
      const Value written = item.value["number"];
      const double number = written.AsNumber();
      if (number < 1 || number > kMembers.size()) written.Fail("an item's number is from 1 to 30");
      const char* member = kMembers[static_cast<size_t>(number) - 1];
      // Nothing to erase means that an earlier item has already taken this member.
      if (std::erase(unused, member) == 0) written.Fail("another item has this number");
      members[item.Name()] = member;
    });
  }
  for (const Entry& item : items) {
    if (Has(item.Name())) continue;
    if (unused.empty()) item.key.Fail("a stage has 30 items at most");
    members[item.Name()] = unused.front();
    unused.erase(unused.begin());
  }
}

Value Items::ReadItem(const Entry& item) {
  const Value& at = item.key;
  std::vector<Entry> fields = {{at.Text("name"), at},
                               {at.Text("itemTouches"), at.List(TouchPaths(item.value))}};
  // An item without a sprite gets the one named after it: "key" shows "items/key".
  if (!item.value.Has("sprite"))
    fields.push_back({at.Text("sprite"), at.Text("items/" + item.Name())});
  // `field` is a copy because the angles are replaced in it. The number is dropped here, as it has
  // already done its work in Number().
  for (Entry field : TakeObjects(item.value)) {
    if (field.Name() == "number") continue;
    if (field.Name() == "angles") {
      std::vector<Value> angles;
      for (const Value& angle : field.value.Items()) angles.push_back(ReadAngle(angle));
      field.value = field.value.List(angles);
    }
    fields.push_back(field);
  }
  return at.Map(fields);
}

Value Items::ReadAngle(const Value& angle) {
  // A bare text is short for a map with only `angle`, and goes through the same defaults and
  // picture lookup as a full one.
  if (angle.IsText()) return ReadAngle(angle.Record({{"angle", angle}}));
  std::vector<Entry> fields = TakeObjects(angle);
  if (!angle.Has("showBackArrow"))
    fields.push_back({angle.Text("showBackArrow"), angle.Switch(true)});
  const std::vector<Value> touches = TouchPaths(angle);
  if (touches.size() > 1) touches[1].Fail("an angle has one touch region at most");
  if (!touches.empty()) fields.push_back({angle.Text("itemTouch"), touches[0]});
  for (const Entry& input : angle["inputs"].Entries()) {
    fields.push_back({angle.Text("inputAngle"), input.key.Text(InputPath(input.Name()))});
  }
  return angle.Map(fields);
}

std::vector<Entry> Items::TakeObjects(const Value& description) {
  std::vector<Entry> fields;
  for (const Entry& field : description.Entries()) {
    const std::string& name = field.Name();
    // The four keys that `objects` starts with decide what is filed away, so a new kind of object
    // needs an entry there as well as a table in Facts().
    if (!objects.contains(name)) {
      const bool isPicture = name == "sprite" || name == "beforeSprite" || name == "angle";
      fields.push_back({field.key, isPicture ? Picture(field.value) : field.value});
      continue;
    }
    for (const Entry& object : field.value.Entries()) {
      const Value& at = object.key;
      // An object named after an element of the items' sheet takes its art from that element,
      // unless its description has a `place`, `draw` or `sheet` of its own.
      const bool placesItself =
          object.value.Has("place") || object.value.Has("draw") || object.value.Has("sheet");
      const bool isElement = sheet && !placesItself && FindElement(*sheet, object.Name());
      objects[name].push_back({at, at.Record({{"sheet", sheet ? at.Text("items") : Value()},
                                              {"art", isElement ? at : Value()},
                                              {"also", object.value}})});
    }
  }
  return fields;
}

/// A view often has a sprite of the same name.
Value Items::Picture(const Value& id) const {
  // Without a matching element the id is returned unchanged.
  return id.IsText() && sheet && FindElement(*sheet, id.AsText()) ? id.Text("items/" + id.AsText())
                                                                  : id;
}

std::map<std::string, int> Items::Numbers() const {
  std::map<std::string, int> numbers;
  for (const auto& [item, member] : members) {
    // The search always succeeds, since Number() takes members from this table alone.
    numbers[item] = static_cast<int>(std::ranges::find(kMembers, member) - kMembers.begin()) + 1;
  }
  return numbers;
}

bool Items::HasInput(const std::string& name) const {
  return std::ranges::count(objects.at("inputs"), name, &Entry::Name) > 0;
}

Value Items::AddHand(const Value& element) {
  // For the element "lid" the hand goes into the picture "Hands", and the path is
  // "ItemAnim/Hands/hand-lid".
  objects["pictures"].push_back(
      {element.Text("Hands"), element.Record({{"sheet", element.Text("items")},
                                              {"Hand", element.Record({{"at", element}})}})});
  return element.Text("ItemAnim/Hands/hand-" + element.AsText());
}

void Items::ExtendInput(const Value& name, const Value& description) {
  // Adds another entry under the same name and leaves the first as it was. Steps::ShowObject
  // checks that the input exists before it calls this.
  objects["inputs"].push_back({name, description});
}

Value Items::Facts() const {
  return origin.Record({{"items", origin.List(templates)},
                        {"itemTouches", origin.Map(objects.at("touches"))},
                        {"itemInputs", origin.Map(objects.at("inputs"))},
                        {"itemPictures", origin.Map(objects.at("pictures"))},
                        {"itemParticles", origin.Map(objects.at("particles"))}});
}

}  // namespace pack
